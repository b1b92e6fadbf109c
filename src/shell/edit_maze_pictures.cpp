/*
 * Converts pictures both ways between Qt images and Surface24 bitmaps, row by row, swapping the
 * red and blue bytes of every pixel.
 */
#include "shell/edit_maze_pictures.h"

#include <algorithm>
#include <cstring>

namespace corvennel {

// A null image gives a 1 x 1 surface, since both sides are raised to at least 1.
Surface24 SurfaceFromImage(const QImage& image) {
    const QImage rgb = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB888);
    Surface24 surface;
    SurfaceCreate(surface, static_cast<std::int16_t>(std::max(1, rgb.width())),
                  static_cast<std::int16_t>(std::max(1, rgb.height())));
    const PixelRows rows = SurfacePixelRows(surface);
    if (!rows.data) {
        return surface;
    }
    // The smaller size bounds the copy. For a null image the surface is 1 wide and the image 0, so
    // nothing is read.
    const int width = std::min(rows.width, rgb.width());
    for (int y = 0; y < std::min(rows.height, rgb.height()); ++y) {
        // The image's bytes run red, green, blue; the bitmap's blue, green, red.
        const uchar* source = rgb.constScanLine(y);
        std::uint8_t* dest = rows.Row(y);
        for (int x = 0; x < width; ++x) {
            dest[3 * x] = source[3 * x + 2];
            dest[3 * x + 1] = source[3 * x + 1];
            dest[3 * x + 2] = source[3 * x];
        }
    }
    return surface;
}

// A surface without pixel rows gives a null image.
QImage ImageFromSurface(const Surface24& surface) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (!rows.data) {
        return QImage();
    }
    QImage image(rows.width, rows.height, QImage::Format_RGB888);
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* source = rows.Row(y);
        uchar* dest = image.scanLine(y);
        for (int x = 0; x < rows.width; ++x) {
            // Bytes 0 and 2 trade places: blue 10, green 20, red 30 is written as 30, 20, 10.
            dest[3 * x] = source[3 * x + 2];
            dest[3 * x + 1] = source[3 * x + 1];
            dest[3 * x + 2] = source[3 * x];
        }
    }
    return image;
}

} // namespace corvennel
