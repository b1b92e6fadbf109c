#pragma once

class QMainWindow;

namespace corvennel {

// The client area of the game's window and of the editor's, in pixels: what
// both draw at 1x, before a larger window size or full screen scales it.
inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 480;

// Sizes `window` so that its client area, the central widget below the menu
// bar, becomes exactly width x height pixels, whatever size the window had
// been given before; the width is set before the height and the window does
// not move. The user cannot resize the window afterwards.
void ResizeClientArea(QMainWindow& window, int width, int height);

} // namespace corvennel
