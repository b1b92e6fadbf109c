#include "editor/surface_paint.h"

#include <algorithm>

namespace corvennel {

namespace {

std::uint8_t* BytesAt(const PixelRows& rows, int x, int y) {
    return rows.Row(y) + static_cast<std::ptrdiff_t>(x) * kBytesPerPixel;
}

void Store(std::uint8_t* bytes, Pixel24 pixel) {
    bytes[0] = pixel.Blue;
    bytes[1] = pixel.Green;
    bytes[2] = pixel.Red;
}

void InvertAt(const PixelRows& rows, int x, int y) {
    if (x < 0 || y < 0 || x >= rows.width || y >= rows.height) {
        return;
    }
    std::uint8_t* p = BytesAt(rows, x, y);
    for (int i = 0; i < kBytesPerPixel; ++i) {
        p[i] = static_cast<std::uint8_t>(~p[i]);
    }
}

} // namespace

Pixel24 PixelFromColour(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    return Pixel24{static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
                   static_cast<std::uint8_t>(bits)};
}

void FillSurface(const Surface24& surface, std::int32_t colour) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (!rows.data) {
        return;
    }
    const Pixel24 pixel = PixelFromColour(colour);
    // The first row is filled pixel by pixel, every other row is a copy of it.
    std::uint8_t* first = rows.Row(0);
    for (int x = 0; x < rows.width; ++x) {
        Store(first + static_cast<std::ptrdiff_t>(x) * kBytesPerPixel, pixel);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * kBytesPerPixel;
    for (int y = 1; y < rows.height; ++y) {
        std::copy_n(first, rowBytes, rows.Row(y));
    }
}

void PutPixel(const PixelRows& rows, int x, int y, Pixel24 pixel) {
    if (rows.data && x >= 0 && y >= 0 && x < rows.width && y < rows.height) {
        Store(BytesAt(rows, x, y), pixel);
    }
}

void InvertOutline(const Surface24& surface, int left, int top, int right, int bottom) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (!rows.data || right < left || bottom < top) {
        return;
    }
    for (int x = left; x <= right; ++x) {
        InvertAt(rows, x, top);
        if (bottom != top) {
            InvertAt(rows, x, bottom);
        }
    }
    for (int y = top + 1; y < bottom; ++y) {
        InvertAt(rows, left, y);
        if (right != left) {
            InvertAt(rows, right, y);
        }
    }
}

} // namespace corvennel
