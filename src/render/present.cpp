#include "render/present.h"

#include "render/render_state.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace corvennel {

namespace {

// One view row built from one frame row. Each frame pixel becomes a run of 5
// or 4 view pixels (9 view pixels per 2 frame pixels: 540 / 120 = 4.5), the
// run for frame column s starting at view column ceil(9 s / 2). The runs are
// written with overlapping 8-byte stores, so the row has room for the spill.
using ViewRow = std::array<std::uint8_t, kViewWidth * kBytesPerPixel + 8>;

// Eight bytes of one pixel repeated: B G R B G R B G.
inline std::uint64_t Repeated(std::uint64_t pixel) {
    return pixel * 0x0001'000001'000001;
}

// Reads 8 bytes from each pair of frame pixels, so the frame row must hold
// two bytes beyond its 120 pixels.
void StretchRow(const std::uint8_t* frameRow, ViewRow& out) {
    constexpr std::uint64_t kPixel = 0xFFFFFF;
    std::uint8_t* to = out.data();
    for (int s = 0; s < kFrameWidth; s += 2, frameRow += 6, to += 27) {
        std::uint64_t pair;
        std::memcpy(&pair, frameRow, 8);
        const std::uint64_t left = Repeated(pair & kPixel);
        const std::uint64_t right = Repeated((pair >> 24) & kPixel);
        std::memcpy(to, &left, 8);
        std::memcpy(to + 6, &left, 8);
        std::memcpy(to + 12, &left, 8);
        std::memcpy(to + 15, &right, 8);
        std::memcpy(to + 21, &right, 8);
    }
}

} // namespace

void PresentFrame(const Surface24& FrameSurface, Surface24& view) {
    const PixelRows from = SurfacePixelRows(FrameSurface);
    const PixelRows to = SurfacePixelRows(view);
    if (from.data == nullptr || to.data == nullptr) {
        return;
    }
    if (from.width < kFrameWidth + 1 || from.height < kFrameHeight || to.width < kViewWidth ||
        to.height < kViewHeight) {
        StretchBlt(view.Dc, 0, 0, kViewWidth, kViewHeight, FrameSurface.Dc, 0, 0, kFrameWidth,
                   kFrameHeight, RasterOp::SrcCopy);
        return;
    }
    constexpr int kRowsPerFrameRow = kViewHeight / kFrameHeight;
    // Worked from the view's own width so the copy goes to the library's
    // wide block copy rather than a byte-counting loop.
    const std::size_t rowBytes =
        static_cast<std::size_t>(std::min(to.width, kViewWidth)) * kBytesPerPixel;
    ViewRow row;
    for (int y = 0; y < kFrameHeight; ++y) {
        StretchRow(from.Row(y), row);
        for (int i = 0; i < kRowsPerFrameRow; ++i) {
            std::memcpy(to.Row(y * kRowsPerFrameRow + i), row.data(), rowBytes);
        }
    }
}

} // namespace corvennel
