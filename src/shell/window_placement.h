#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace corvennel {

// The room the window manager's frame takes around `window`'s inside, in
// pixels; empty before the window was first shown.
QSize FrameBorder(const QWidget& window);

// The room a window's inside can take on `screen`: its available area less
// the window manager's frame `border` and a menu bar `menuHeight` pixels high.
QSize InsideRoom(const QScreen& screen, QSize border, int menuHeight);

// Moves the top-level `window` as little as possible so that it, frame
// included, lies within its screen's available area, as it must after
// growing. A hidden window stays where it is: it is placed when it shows.
void KeepWindowOnScreen(QWidget& window);

} // namespace corvennel
