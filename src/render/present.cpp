/*
 * Enlarges the small rendered frame to the size of the view, either into a surface's 24-bit rows
 * or straight into 32-bit pixels, optionally at a whole multiple. The direct paths stretch each
 * frame row sideways once, then copy the finished row downwards to fill its block. PresentFrame
 * falls back to StretchBlt when a surface is too small for direct row access, whereas the 32-bit
 * paths draw nothing if the frame is. No state is kept between calls, and the caller's pixel
 * buffer must have room for the whole view.
 */
#include "render/present.h"

#include "render/render_state.h"
#include "render/row_stretch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvennel {

namespace {

// 320 / 80 = 4, so frame row 10 fills view rows 40 to 43.
constexpr int kRowsPerFrameRow = kViewHeight / kFrameHeight;

// Whether the stretch may read 121 pixels of each of the frame's 80 rows.
bool FrameReadable(const PixelRows& from) {
    return from.data != nullptr && from.width >= kFrameWidth + 1 && from.height >= kFrameHeight;
}

// Copies a row of a large view that is written once and not read again
// here: streamed past the cache where the processor can, so that writing it
// neither reads it in first nor pushes the frame and textures out.
void CopyPastTheCache(std::uint8_t* to, const std::uint8_t* from, std::size_t bytes) {
#if defined(__SSE2__)
    constexpr std::size_t kBlock = sizeof(__m128i);
    // Streaming stores need a 16-byte aligned target, so the bytes before the first boundary are
    // copied plainly: an address ending in hex 4 gives a head of 12, an aligned one 0.
    const std::size_t head = (kBlock - reinterpret_cast<std::uintptr_t>(to) % kBlock) % kBlock;
    // Too short for even one aligned block; leaving here also keeps the head copy below from
    // running past the row.
    if (bytes < head + kBlock) {
        std::memcpy(to, from, bytes);
        return;
    }
    std::memcpy(to, from, head);
    std::size_t done = head;
    for (; done + kBlock <= bytes; done += kBlock) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + done), block);
    }
    std::memcpy(to + done, from + done, bytes - done);
    // Streamed writes are weakly ordered; the fence puts them ahead of any store that follows.
    _mm_sfence();
#else
    std::memcpy(to, from, bytes);
#endif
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
            // At scale 2, pixel 539 fills 1078 and 1079, then 538 fills 1076 and 1077, down to
            // pixel 0.
            std::fill_n(row + x * scale, scale, row[x]);
        }
        // The first row is written normally because it is the source of every copy; only the
        // copies go past the cache.
        for (int i = 1; i < rowsPerFrameRow; ++i) {
            CopyPastTheCache(first + i * stride, first, rowBytes);
        }
    }
}

} // namespace corvennel
