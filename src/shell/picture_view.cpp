#include "shell/picture_view.h"

#include <QPainter>

namespace corvennel {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetImage(QImage image) {
    image_ = std::move(image);
    update();
}

QImage& PictureView::Canvas() {
    update();
    return image_;
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (image_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(rect(), image_);
}

} // namespace corvennel
