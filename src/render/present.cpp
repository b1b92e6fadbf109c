#include "render/present.h"

#include "render/render_state.h"
#include "render/row_stretch.h"

#include <algorithm>
#include <cstring>

namespace corvennel {

namespace {

constexpr int kRowsPerFrameRow = kViewHeight / kFrameHeight;

// Whether the stretch may read 121 pixels of each of the frame's 80 rows.
bool FrameReadable(const PixelRows& from) {
    return from.data != nullptr && from.width >= kFrameWidth + 1 && from.height >= kFrameHeight;
}

} // namespace

void PresentFrame(const Surface24& FrameSurface, Surface24& view) {
    const PixelRows from = SurfacePixelRows(FrameSurface);
    const PixelRows to = SurfacePixelRows(view);
    if (from.data == nullptr || to.data == nullptr) {
        return;
    }
    if (!FrameReadable(from) || to.width < kViewWidth || to.height < kViewHeight) {
        StretchBlt(view.Dc, 0, 0, kViewWidth, kViewHeight, FrameSurface.Dc, 0, 0, kFrameWidth,
                   kFrameHeight, RasterOp::SrcCopy);
        return;
    }
    constexpr std::size_t kRowBytes = kViewWidth * kBytesPerPixel;
    for (int y = 0; y < kFrameHeight; ++y) {
        std::uint8_t* first = to.Row(y * kRowsPerFrameRow);
        StretchRow24(from.Row(y), first);
        for (int i = 1; i < kRowsPerFrameRow; ++i) {
            std::memcpy(to.Row(y * kRowsPerFrameRow + i), first, kRowBytes);
        }
    }
}

void PresentFrame32(const Surface24& FrameSurface, std::uint32_t* pixels, std::ptrdiff_t stride) {
    PresentFrame32(SurfacePixelRows(FrameSurface), pixels, stride);
}

void PresentFrame32(const PixelRows& from, std::uint32_t* pixels, std::ptrdiff_t stride) {
    if (!FrameReadable(from)) {
        return;
    }
    constexpr std::size_t kRowBytes = kViewWidth * sizeof(std::uint32_t);
    auto* to = reinterpret_cast<std::uint8_t*>(pixels);
    for (int y = 0; y < kFrameHeight; ++y) {
        std::uint8_t* first = to + y * kRowsPerFrameRow * stride;
        StretchRow32(from.Row(y), reinterpret_cast<std::uint32_t*>(first));
        for (int i = 1; i < kRowsPerFrameRow; ++i) {
            std::memcpy(first + i * stride, first, kRowBytes);
        }
    }
}

void PresentFrameScaled32(const PixelRows& from, std::uint32_t* pixels, std::ptrdiff_t stride,
                          int scale) {
    if (scale <= 1) {
        PresentFrame32(from, pixels, stride);
        return;
    }
    if (!FrameReadable(from)) {
        return;
    }
    const std::size_t rowBytes = std::size_t{kViewWidth} * scale * sizeof(std::uint32_t);
    const int rowsPerFrameRow = kRowsPerFrameRow * scale;
    auto* to = reinterpret_cast<std::uint8_t*>(pixels);
    for (int y = 0; y < kFrameHeight; ++y) {
        std::uint8_t* first = to + y * rowsPerFrameRow * stride;
        auto* row = reinterpret_cast<std::uint32_t*>(first);
        StretchRow32(from.Row(y), row);
        // Widened in place from the right, so that no pixel is overwritten
        // before it has been read.
        for (int x = kViewWidth - 1; x >= 0; --x) {
            std::fill_n(row + x * scale, scale, row[x]);
        }
        for (int i = 1; i < rowsPerFrameRow; ++i) {
            std::memcpy(first + i * stride, first, rowBytes);
        }
    }
}

} // namespace corvennel
