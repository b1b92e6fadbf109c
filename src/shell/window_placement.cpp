#include "shell/window_placement.h"

#include "shell/window_scale.h"

#include <QScreen>
#include <QWidget>

namespace corvennel {

QSize FrameBorder(const QWidget& window) {
    return window.frameGeometry().size() - window.geometry().size();
}

QSize InsideRoom(const QScreen& screen, QSize border, int menuHeight) {
    return screen.availableGeometry().size() - border - QSize(0, menuHeight);
}

void KeepWindowOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!window.isVisible() || screen == nullptr) {
        return;
    }
    const QRect frame = window.frameGeometry();
    const QRect area = screen->availableGeometry();
    const PixelRect kept = KeptWithin({frame.x(), frame.y(), frame.width(), frame.height()},
                                      {area.x(), area.y(), area.width(), area.height()});
    if (kept.left != frame.x() || kept.top != frame.y()) {
        window.move(kept.left, kept.top); // a window's position is its frame's
    }
}

} // namespace corvennel
