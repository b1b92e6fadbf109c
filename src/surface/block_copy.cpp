/*
 * Copies a rectangle of pixels between two bitmaps, either plainly or by combining the bytes with
 * AND or OR. The block is first clipped against both bitmaps, so the row loop needs no bounds
 * checks.
 */
#include "surface/block_copy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace corvennel {

namespace {

std::uint8_t* BytesAt(const PixelRows& rows, int x, int y) {
    return rows.Row(y) + static_cast<std::ptrdiff_t>(x) * kBytesPerPixel;
}

} // namespace

void BlockCopy(const PixelRows& to, int x, int y, int width, int height, const PixelRows& from,
               int sourceX, int sourceY, RasterOp op) {
    if (!to.data || !from.data) {
        return;
    }
    // Shrink the block until both its ends lie inside both bitmaps. Worked in
    // 64 bits, so no position a caller passes can overflow.
    using Wide = std::int64_t;
    // An edge cut from one bitmap must be cut from the other too. With x = -3, sourceX = 2 and
    // width 10, three columns are skipped: copying starts at column 0 of `to` and 5 of `from`, and
    // 7 columns remain if both bitmaps reach that far.
    const Wide skipLeft = std::max<Wide>({0, -Wide{x}, -Wide{sourceX}});
    const Wide skipTop = std::max<Wide>({0, -Wide{y}, -Wide{sourceY}});
    const Wide columns =
        std::min<Wide>({width, Wide{to.width} - x, Wide{from.width} - sourceX}) - skipLeft;
    const Wide rows =
        std::min<Wide>({height, Wide{to.height} - y, Wide{from.height} - sourceY}) - skipTop;
    // Also catches a zero or negative size and a block wholly outside either bitmap.
    if (columns <= 0 || rows <= 0) {
        return;
    }
    const auto left = static_cast<int>(x + skipLeft);
    const auto sourceLeft = static_cast<int>(sourceX + skipLeft);
    const std::size_t bytes = static_cast<std::size_t>(columns) * kBytesPerPixel;
    // Rows count from the unclipped top, which keeps both bitmaps in step.
    for (Wide row = skipTop; row < skipTop + rows; ++row) {
        std::uint8_t* d = BytesAt(to, left, static_cast<int>(y + row));
        const std::uint8_t* s = BytesAt(from, sourceLeft, static_cast<int>(sourceY + row));
        switch (op) {
        case RasterOp::SrcCopy: std::copy_n(s, bytes, d); break;
        case RasterOp::SrcAnd:
            for (std::size_t i = 0; i < bytes; ++i) {
                d[i] &= s[i];
            }
            break;
        case RasterOp::SrcPaint:
            for (std::size_t i = 0; i < bytes; ++i) {
                d[i] |= s[i];
            }
            break;
        }
    }
}

} // namespace corvennel
