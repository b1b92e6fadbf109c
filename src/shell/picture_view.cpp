#include "shell/picture_view.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace corvennel {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetImage(QImage image) {
    live_ = nullptr;
    imageStale_ = false;
    image_ = std::move(image);
    update();
}

const QImage& PictureView::Image() const {
    if (imageStale_) {
        DrawLiveIntoImage();
    }
    return image_;
}

QImage& PictureView::Canvas() {
    live_ = nullptr;
    imageStale_ = false;
    update();
    return image_;
}

void PictureView::SetLivePicture(QSize size, LivePicture draw) {
    live_ = std::move(draw);
    liveSize_ = size;
    RedrawLive();
}

void PictureView::RedrawLive() {
    imageStale_ = live_ != nullptr;
    update();
}

void PictureView::DrawLiveIntoImage() const {
    if (image_.size() != liveSize_ || image_.format() != QImage::Format_RGB32) {
        image_ = QImage(liveSize_, QImage::Format_RGB32);
    }
    live_(reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine());
    imageStale_ = false;
}

bool PictureView::DrawLiveInPlace(QPainter& painter, const QPaintEvent& event) const {
    QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    auto* target = static_cast<QImage*>(device);
    const bool opaque32 = target->format() == QImage::Format_RGB32 ||
                          target->format() == QImage::Format_ARGB32_Premultiplied;
    const QTransform place = painter.deviceTransform();
    const bool wholeMove = place.type() <= QTransform::TxTranslate &&
                           place.dx() == std::floor(place.dx()) &&
                           place.dy() == std::floor(place.dy());
    const QRect where = rect().translated(int(place.dx()), int(place.dy()));
    // Anything not being repainted may belong to a widget above this one.
    const bool wholeBox = (QRegion(rect()) - event.region()).isEmpty();
    if (size() != liveSize_ || !opaque32 || !wholeMove || !wholeBox ||
        target->devicePixelRatio() != 1.0 || !target->rect().contains(where) ||
        !target->isDetached()) {
        return false;
    }
    const std::ptrdiff_t stride = target->bytesPerLine();
    auto* first = target->bits() + where.y() * stride + where.x() * std::ptrdiff_t(4);
    live_(reinterpret_cast<std::uint32_t*>(first), stride);
    return true;
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (live_ && DrawLiveInPlace(painter, *event)) {
        return;
    }
    if (imageStale_) {
        DrawLiveIntoImage();
    }
    if (image_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(rect(), image_);
}

} // namespace corvennel
