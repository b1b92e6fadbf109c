#include "shell/client_area.h"

#include <QMainWindow>

namespace corvennel {

void ResizeClientArea(QMainWindow& window, int width, int height) {
    QWidget* client = window.centralWidget();
    if (client == nullptr) {
        return;
    }
    const int frameWidth = window.width() - client->width();
    const int frameHeight = window.height() - client->height();
    client->setFixedSize(width, height);
    window.setFixedWidth(width + frameWidth);
    window.setFixedHeight(height + frameHeight);
}

} // namespace corvennel
