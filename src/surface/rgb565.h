#pragma once

#include "surface/pixel24.h"

#include <cstdint>

namespace corvennel {

// A 16-bit screen pixel: 5 bits red at the top, 6 bits green, 5 bits blue at
// the bottom. The top bits of each channel are kept.
inline std::uint16_t Rgb565FromPixel(Pixel24 p) {
    return static_cast<std::uint16_t>(((p.Red >> 3) << 11) | ((p.Green >> 2) << 5) | (p.Blue >> 3));
}

// The 24-bit pixel of a 16-bit screen pixel. Each channel's bits are repeated
// into its low bits, so black stays 0 and full intensity stays 255.
inline Pixel24 PixelFromRgb565(std::uint16_t v) {
    const unsigned r5 = (v >> 11) & 0x1F;
    const unsigned g6 = (v >> 5) & 0x3F;
    const unsigned b5 = v & 0x1F;
    return Pixel24{static_cast<std::uint8_t>((b5 << 3) | (b5 >> 2)),
                   static_cast<std::uint8_t>((g6 << 2) | (g6 >> 4)),
                   static_cast<std::uint8_t>((r5 << 3) | (r5 >> 2))};
}

} // namespace corvennel
