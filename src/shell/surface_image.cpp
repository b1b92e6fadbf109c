/*
 * Copies pixels between 24-bit surfaces and Qt images in both directions, one row at a time, since
 * a QImage pads its rows and the two sides need not share a stride.
 */
#include "shell/surface_image.h"

#include <algorithm>
#include <cstring>

namespace corvennel {

// A surface stores each pixel as blue, green, red, rows top down, the layout of
// QImage::Format_BGR888, so a surface is made from an image by whole rows.

void CopySurfaceToImage(const Surface24& surface, QImage& image) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (rows.data == nullptr) {
        image = QImage();
        return;
    }
    if (image.width() != rows.width || image.height() != rows.height ||
        image.format() != QImage::Format_RGB32) {
        image = QImage(rows.width, rows.height, QImage::Format_RGB32);
    }
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* from = rows.Row(y);
        // scanLine detaches an image that shares its data, so other copies of it keep their
        // pixels.
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < rows.width; ++x, from += 3) {
            to[x] = qRgb(from[2], from[1], from[0]);
        }
    }
}

Surface24 SurfaceFromImage(const QImage& image) {
    const QImage bgr = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_BGR888);
    Surface24 surface;
    // A null image has size 0 x 0; the surface is still made 1 x 1, and the loop below then copies
    // no rows.
    SurfaceCreate(surface, static_cast<std::int16_t>(std::max(1, bgr.width())),
                  static_cast<std::int16_t>(std::max(1, bgr.height())));
    const PixelRows rows = SurfacePixelRows(surface);
    if (rows.data == nullptr) {
        return surface;
    }
    // Pixel bytes only, without the image's padding: a row 5 pixels wide copies 15 bytes of its
    // 16.
    const auto rowBytes = static_cast<std::size_t>(3 * std::min(rows.width, bgr.width()));
    for (int y = 0; y < std::min(rows.height, bgr.height()); ++y) {
        std::memcpy(rows.Row(y), bgr.constScanLine(y), rowBytes);
    }
    return surface;
}

} // namespace corvennel
