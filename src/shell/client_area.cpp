#include "shell/client_area.h"

#include <QMainWindow>
#include <QMenuBar>

namespace corvennel {

namespace {

// The height of the menu bar above a client area `width` pixels wide.
int MenuBarHeight(const QMainWindow& window, int width) {
    const QWidget* bar = window.menuWidget();
    if (bar == nullptr || bar->isHidden()) {
        return 0;
    }
    return bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
}

} // namespace

void ResizeClientArea(QMainWindow& window, int width, int height) {
    QWidget* client = window.centralWidget();
    if (client == nullptr) {
        return;
    }
    // The frame is what the window itself puts around the client area (the
    // menu bar), not whatever the window has become: a window stretched by the
    // window manager comes back to its exact size.
    const int frameHeight = MenuBarHeight(window, width);
    client->setFixedSize(width, height);
    window.setFixedWidth(width);
    window.setFixedHeight(height + frameHeight);
    // Without a window manager anyone may resize the window from outside,
    // limits or not; setting limits that stand already changes nothing then.
    if (window.size() != QSize(width, height + frameHeight)) {
        window.resize(width, height + frameHeight);
    }
}

} // namespace corvennel
