#include "render/present.h"

#include "render/render_state.h"

#include <array>
#include <cstring>

namespace corvennel {

namespace {

// One view row built from one frame row. Each frame pixel becomes a run of 5
// or 4 view pixels (9 view pixels per 2 frame pixels: 540 / 120 = 4.5), the
// run for frame column s starting at view column ceil(9 s / 2). The runs are
// written with overlapping 8-byte stores, so the row has room for the spill.
using ViewRow = std::array<std::uint8_t, kViewWidth * kBytesPerPixel + 8>;

void StretchRow(const std::uint8_t* frameRow, ViewRow& out) {
    std::uint8_t* to = out.data();
    for (int s = 0; s < kFrameWidth; ++s) {
        const std::uint8_t* p = frameRow + s * kBytesPerPixel;
        const std::uint64_t pixel =
            std::uint64_t{p[0]} | std::uint64_t{p[1]} << 8 | std::uint64_t{p[2]} << 16;
        // Eight bytes of the pixel repeated: B G R B G R B G.
        const std::uint64_t pattern = pixel | pixel << 24 | pixel << 48;
        std::memcpy(to, &pattern, 8);
        std::memcpy(to + 6, &pattern, 8);
        if (s % 2 == 0) {
            std::memcpy(to + 12, &pattern, 8);
            to += 5 * kBytesPerPixel;
        } else {
            to += 4 * kBytesPerPixel;
        }
    }
}

} // namespace

void PresentFrame(const Surface24& FrameSurface, Surface24& view) {
    const PixelRows from = SurfacePixelRows(FrameSurface);
    const PixelRows to = SurfacePixelRows(view);
    if (from.data == nullptr || to.data == nullptr) {
        return;
    }
    if (from.width < kFrameWidth || from.height < kFrameHeight || to.width < kViewWidth ||
        to.height < kViewHeight) {
        StretchBlt(view.Dc, 0, 0, kViewWidth, kViewHeight, FrameSurface.Dc, 0, 0, kFrameWidth,
                   kFrameHeight, RasterOp::SrcCopy);
        return;
    }
    constexpr int kRowsPerFrameRow = kViewHeight / kFrameHeight;
    ViewRow row;
    for (int y = 0; y < kFrameHeight; ++y) {
        StretchRow(from.Row(y), row);
        for (int i = 0; i < kRowsPerFrameRow; ++i) {
            std::memcpy(to.Row(y * kRowsPerFrameRow + i), row.data(),
                        static_cast<std::size_t>(kViewWidth) * kBytesPerPixel);
        }
    }
}

} // namespace corvennel
