/*
 * Shows either a stored image or a live picture, which a function draws into pixel memory on
 * demand. Changes only mark the copies stale and ask for a repaint. Painting then draws the live
 * picture straight into the target image where it can, and otherwise by way of `scaledImage_` or
 * `image_`.
 */
#include "shell/picture_view.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace corvennel {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    // Qt will not clear the background first, so painting must cover the whole box, even when
    // there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetImage(QImage image) {
    live_ = nullptr;
    imageStale_ = false;
    image_ = std::move(image);
    Changed();
}

const QImage& PictureView::Image() const {
    if (imageStale_) {
        DrawLiveIntoImage();
    }
    return image_;
}

QImage& PictureView::Canvas() {
    // Ends the live picture, so that it cannot draw over what the caller puts on the canvas.
    live_ = nullptr;
    imageStale_ = false;
    Changed();
    return image_;
}

void PictureView::SetLivePicture(QSize size, LivePicture draw) {
    live_ = std::move(draw);
    liveSize_ = size;
    RedrawLive();
}

void PictureView::RedrawLive() {
    // Stale is set only while there is a live picture, which is why DrawLiveIntoImage may call
    // `live_` unchecked.
    imageStale_ = live_ != nullptr;
    scaledStale_ = imageStale_;
    Changed();
}

void PictureView::RedirectChanges(std::function<void()> notice) {
    notice_ = std::move(notice);
    // The picture the box has may never have been shown where it goes now.
    Changed();
}

void PictureView::Changed() {
    if (notice_) {
        notice_();
    } else {
        update();
    }
}

void PictureView::DrawLiveIntoImage() const {
    // The image is made anew only when its size or format differs; RGB32 matches the 32-bit pixels
    // `live_` writes.
    if (image_.size() != liveSize_ || image_.format() != QImage::Format_RGB32) {
        image_ = QImage(liveSize_, QImage::Format_RGB32);
    }
    live_(reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine(), 1);
    imageStale_ = false;
}

const QImage& PictureView::ScaledLiveImage(int scale) const {
    const QSize size = liveSize_ * scale;
    // One scale is kept at a time, and a new image holds no picture yet, so it must be drawn.
    if (scaledImage_.size() != size) {
        scaledImage_ = QImage(size, QImage::Format_RGB32);
        scaledStale_ = true;
    }
    if (scaledStale_) {
        live_(reinterpret_cast<std::uint32_t*>(scaledImage_.bits()), scaledImage_.bytesPerLine(),
              scale);
        scaledStale_ = false;
    }
    return scaledImage_;
}

bool PictureView::DrawLiveInPlace(QPainter& painter, QRect target, int scale,
                                  const QRegion& region) const {
    QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    auto* image = static_cast<QImage*>(device);
    const bool opaque32 = image->format() == QImage::Format_RGB32 ||
                          image->format() == QImage::Format_ARGB32_Premultiplied;
    const QTransform place = painter.deviceTransform();
    // Writing to memory bypasses the painter's transform and clipping, so only a shift by whole
    // pixels will do.
    const bool wholeMove = place.type() <= QTransform::TxTranslate &&
                           place.dx() == std::floor(place.dx()) &&
                           place.dy() == std::floor(place.dy());
    const QRect where = target.translated(int(place.dx()), int(place.dy()));
    // Anything not being repainted may belong to a widget above this one.
    const bool wholeBox = (QRegion(target) - region).isEmpty();
    // The image must also be unshared, because bits() on a shared one would detach it into a copy.
    if (size() != liveSize_ || !opaque32 || !wholeMove || !wholeBox ||
        image->devicePixelRatio() != 1.0 || !image->rect().contains(where) ||
        !image->isDetached()) {
        return false;
    }
    const std::ptrdiff_t stride = image->bytesPerLine();
    // Four bytes a pixel: with a stride of 400, the place (10, 2) starts at byte 2 * 400 + 10 * 4
    // = 840.
    auto* first = image->bits() + where.y() * stride + where.x() * std::ptrdiff_t(4);
    live_(reinterpret_cast<std::uint32_t*>(first), stride, scale);
    return true;
}

void PictureView::PaintScaled(QPainter& painter, QPoint corner, int scale,
                              const QRegion& region) const {
    const QRect target(corner, size() * scale);
    // A box of another size than the live picture goes by way of `image_`, which drawImage
    // stretches to fit.
    if (live_ && size() == liveSize_) {
        if (DrawLiveInPlace(painter, target, scale, region)) {
            return;
        }
        // At scale 1 `image_` already has the right size, so no scaled copy is made.
        if (scale > 1) {
            painter.drawImage(corner, ScaledLiveImage(scale));
            return;
        }
    }
    if (imageStale_) {
        DrawLiveIntoImage();
    }
    if (image_.isNull()) {
        painter.fillRect(target, palette().window());
        return;
    }
    painter.drawImage(target, image_);
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Stretched pictures keep hard pixel edges instead of being blurred.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    PaintScaled(painter, QPoint(), 1, event->region());
}

} // namespace corvennel
