#pragma once

#include <cstdint>

namespace corvennel {

// Bytes of one 24-bit pixel in a bitmap's rows: blue, green, red.
inline constexpr int kBytesPerPixel = 3;

// One 24-bit pixel, in the byte order of the bitmaps' rows.
struct Pixel24 {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;

    bool operator==(const Pixel24&) const = default;
};

// The pixel of a colour packed 0x00BBGGRR in a signed 32-bit number; the top
// byte is ignored.
constexpr Pixel24 PixelFromColour(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    return Pixel24{static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
                   static_cast<std::uint8_t>(bits)};
}

// Writes `pixel` into the three bytes of a bitmap row at `bytes`.
inline void StorePixel(std::uint8_t* bytes, Pixel24 pixel) {
    bytes[0] = pixel.Blue;
    bytes[1] = pixel.Green;
    bytes[2] = pixel.Red;
}

} // namespace corvennel
