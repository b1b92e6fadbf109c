/*
 * Measures the frame around a window, works out the room left for its inside, and shifts a window
 * back onto its screen. The frame is passed in as margins rather than measured again, so a caller
 * can supply one it measured earlier.
 */
#include "shell/window_placement.h"

#include "shell/window_scale.h"

#include <QScreen>
#include <QWidget>

namespace corvennel {

QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(),
            outer.right() - inside.right(), outer.bottom() - inside.bottom()};
}

// For example, 1040 pixels of height less a frame of 30 and 4 and a menu of 22 leave 984.
QSize InsideRoom(const QScreen& screen, QMargins frame, int menuHeight) {
    return screen.availableGeometry().size() -
           QSize(frame.left() + frame.right(), frame.top() + frame.bottom() + menuHeight);
}

void KeepWindowOnScreen(QWidget& window, QMargins frame) {
    const QScreen* screen = window.screen();
    if (!window.isVisible() || screen == nullptr) {
        return;
    }
    const QRect inside = window.geometry();
    const QRect outer = inside.marginsAdded(frame);
    const QRect area = screen->availableGeometry();
    const PixelRect kept = KeptWithin({outer.x(), outer.y(), outer.width(), outer.height()},
                                      {area.x(), area.y(), area.width(), area.height()});
    // Geometry is set only when the corner has to move, and the inside keeps its size. With a 30
    // pixel top frame, an outer top of -10 on an area starting at 0 puts the inside at 30.
    if (kept.left != outer.x() || kept.top != outer.y()) {
        // Placed by its inside, so that a frame Qt does not know yet (just
        // back from full screen) does not count.
        window.setGeometry(
            QRect(QPoint(kept.left + frame.left(), kept.top + frame.top()), inside.size()));
    }
}

} // namespace corvennel
