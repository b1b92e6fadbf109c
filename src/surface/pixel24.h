#pragma once

#include <cstdint>

namespace corvennel {

// One 24-bit pixel, in the byte order of the bitmaps' rows.
struct Pixel24 {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;

    bool operator==(const Pixel24&) const = default;
};

} // namespace corvennel
