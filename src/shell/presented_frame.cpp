#include "shell/presented_frame.h"

#include "render/present.h"
#include "render/render_state.h"

#include <algorithm>
#include <cstring>

namespace corvennel {

bool PresentedFrame::Take(const Surface24& frame) {
    const PixelRows from = SurfacePixelRows(frame);
    // The stretch reads one column beyond the frame's 120.
    if (from.data == nullptr || from.width < kFrameWidth + 1 || from.height < kFrameHeight) {
        return false;
    }
    // Only the frame block is shown; the surface around it is larger.
    constexpr int kWidth = kFrameWidth + 1;
    constexpr std::size_t kRowBytes = std::size_t{kWidth} * kBytesPerPixel;
    // A player standing still sees the same frame pass after pass; it is
    // cheap to compare and saves stretching and showing the large view again.
    bool changed = rows_.data == nullptr;
    bytes_.resize(kRowBytes * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y) {
        std::uint8_t* kept = bytes_.data() + y * kRowBytes;
        if (changed || std::memcmp(kept, from.Row(y), kRowBytes) != 0) {
            std::memcpy(kept, from.Row(y), kRowBytes);
            changed = true;
        }
    }
    rows_ = PixelRows{bytes_.data(), kWidth, kFrameHeight, static_cast<std::ptrdiff_t>(kRowBytes)};
    return changed;
}

void PresentedFrame::StretchTo(std::uint32_t* pixels, std::ptrdiff_t stride, int scale) const {
    if (rows_.data != nullptr) {
        PresentFrameScaled32(rows_, pixels, stride, scale);
        return;
    }
    auto* row = reinterpret_cast<std::uint8_t*>(pixels);
    for (int y = 0; y < kViewHeight * scale; ++y, row += stride) {
        std::fill_n(reinterpret_cast<std::uint32_t*>(row), kViewWidth * scale, 0xFF000000u);
    }
}

} // namespace corvennel
