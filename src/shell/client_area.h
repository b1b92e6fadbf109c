#pragma once

class QMainWindow;

namespace corvennel {

// Sizes `window` so that its client area, the central widget below the menu
// bar, becomes exactly width x height pixels, whatever size the window had
// been given before; the width is set before the height and the window does
// not move. The user cannot resize the window afterwards.
void ResizeClientArea(QMainWindow& window, int width, int height);

} // namespace corvennel
