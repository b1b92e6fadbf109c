#include "shell/surface_image.h"

#include <algorithm>
#include <cstring>

namespace corvennel {

// A surface stores each pixel as blue, green, red, rows top down, the layout of
// QImage::Format_BGR888, so both directions copy whole rows.

QImage ImageFromSurface(const Surface24& surface) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (rows.data == nullptr) {
        return {};
    }
    const QImage shared(rows.data, rows.width, rows.height, rows.stride, QImage::Format_BGR888);
    return shared.copy();
}

Surface24 SurfaceFromImage(const QImage& image) {
    const QImage bgr = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_BGR888);
    Surface24 surface;
    SurfaceCreate(surface, static_cast<std::int16_t>(std::max(1, bgr.width())),
                  static_cast<std::int16_t>(std::max(1, bgr.height())));
    const PixelRows rows = SurfacePixelRows(surface);
    if (rows.data == nullptr) {
        return surface;
    }
    const auto rowBytes = static_cast<std::size_t>(3 * std::min(rows.width, bgr.width()));
    for (int y = 0; y < std::min(rows.height, bgr.height()); ++y) {
        std::memcpy(rows.Row(y), bgr.constScanLine(y), rowBytes);
    }
    return surface;
}

} // namespace corvennel
