#pragma once

#include <QMargins>
#include <QSize>

class QScreen;
class QWidget;

namespace corvennel {

// The window manager's frame around `window`'s inside, in pixels on each
// side; none before the window first shows, nor while it fills the screen.
QMargins FrameMargins(const QWidget& window);

// The room a window's inside can take on `screen`: its available area less
// the window manager's `frame` and a menu bar `menuHeight` pixels high.
QSize InsideRoom(const QScreen& screen, QMargins frame, int menuHeight);

// Moves the top-level `window` as little as possible so that it, with a
// frame of `frame` around it, lies within its screen's available area, as it
// must after growing. A hidden window stays where it is: it is placed when it
// shows.
void KeepWindowOnScreen(QWidget& window, QMargins frame);

} // namespace corvennel
