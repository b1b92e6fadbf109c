#pragma once

#include <QColor>

class QWidget;

namespace corvennel {

// The editor's client area below its menu bar is the game window's
// (kClientWidth x kClientHeight); the status bar takes its bottom 19 rows.
inline constexpr int kEditStatusBarHeight = 19;
// The editor's text size in pixels: small enough for the help lines to fit their frame.
inline constexpr int kEditTextPixels = 11;
// The outline of the selection and of a rectangle being dragged: cyan.
inline const QColor kSelectionColour(0, 255, 255);
// The tile cursor on the tile strip: yellow.
inline const QColor kTileCursorColour(255, 255, 0);

// Makes the editor's controls on `client`, the client area above the status
// bar, each at its place and under its object name (see the glossary): the
// tile strip in its frame with its scroll bar, the colour swatch, the help
// lines, the overview, and the map view with its scroll bars. The boxes that
// take clicks show a cross; the map view follows the pointer with no button
// held; the map's scroll bars tell their value once a drag has ended.
void LayOutEditMaze(QWidget* client);

} // namespace corvennel
