/*
 * Draws straight into a bitmap's bytes: single pixels, filled blocks and inverted outlines. Each
 * routine clips to the bitmap before it forms a pixel's address, since BytesAt itself checks
 * nothing.
 */
#include "editor/surface_paint.h"

#include <algorithm>

namespace corvennel {

namespace {

std::uint8_t* BytesAt(const PixelRows& rows, int x, int y) {
    return rows.Row(y) + static_cast<std::ptrdiff_t>(x) * kBytesPerPixel;
}

void InvertAt(const PixelRows& rows, int x, int y) {
    if (x < 0 || y < 0 || x >= rows.width || y >= rows.height) {
        return;
    }
    std::uint8_t* p = BytesAt(rows, x, y);
    for (int i = 0; i < kBytesPerPixel; ++i) {
        // Inverting twice restores the byte (0x30 becomes 0xCF, then 0x30 again), so an outline
        // can be removed by drawing it a second time.
        p[i] = static_cast<std::uint8_t>(~p[i]);
    }
}

} // namespace

void PutPixel(const PixelRows& rows, int x, int y, Pixel24 pixel) {
    if (rows.data && x >= 0 && y >= 0 && x < rows.width && y < rows.height) {
        StorePixel(BytesAt(rows, x, y), pixel);
    }
}

void FillBlock(const PixelRows& rows, int x, int y, int width, int height, Pixel24 pixel) {
    const int left = std::max(x, 0);
    // Clipping moves the edges without shifting the block: x = -3 with width 10 gives columns 0 to
    // 6. A block wholly above or below the bitmap leaves the row loop nothing to do.
    const int right = std::min(x + width, rows.width);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + height, rows.height);
    if (!rows.data || left >= right) {
        return;
    }
    for (int row = top; row < bottom; ++row) {
        std::uint8_t* p = BytesAt(rows, left, row);
        for (int column = left; column < right; ++column, p += kBytesPerPixel) {
            StorePixel(p, pixel);
        }
    }
}

void InvertOutline(const Surface24& surface, int left, int top, int right, int bottom) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (!rows.data || right < left || bottom < top) {
        return;
    }
    for (int x = left; x <= right; ++x) {
        InvertAt(rows, x, top);
        // On a one-row rectangle both sides are the same pixels, and a second inversion would wipe
        // out the first.
        if (bottom != top) {
            InvertAt(rows, x, bottom);
        }
    }
    // The corners were done with the top and bottom sides, so the upright sides skip them: corners
    // (2, 1) and (5, 4) give 4 + 4 + 2 + 2 = 12 pixels.
    for (int y = top + 1; y < bottom; ++y) {
        InvertAt(rows, left, y);
        if (right != left) {
            InvertAt(rows, right, y);
        }
    }
}

} // namespace corvennel
