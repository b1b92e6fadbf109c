#pragma once

#include <cstdint>

namespace corvennel {

// A pixel faded into the backdrop: each channel (t x (256 - w) + b x w) /
// 256, rounded down, for a weight w from 0 (none) to 256 (all backdrop) and
// a backdrop colour b, and the pixel opaque. The backdrop's share is worked
// once per run of pixels: red and blue are blended together in one multiply,
// green in another.
struct FogTerms {
    std::uint32_t keep;
    std::uint32_t redBlue;
    std::uint32_t green;
};

inline constexpr std::uint32_t kRedBlue = 0x00FF00FFu;
inline constexpr std::uint32_t kGreen = 0x0000FF00u;

inline FogTerms FogTermsOf(std::uint32_t weight, std::uint32_t colour) {
    return {256 - weight, (colour & kRedBlue) * weight, (colour & kGreen) * weight};
}

inline std::uint32_t Blend(std::uint32_t texel, FogTerms terms) {
    const std::uint32_t redBlue = ((texel & kRedBlue) * terms.keep + terms.redBlue) >> 8;
    const std::uint32_t green = ((texel & kGreen) * terms.keep + terms.green) >> 8;
    return 0xFF000000u | (redBlue & kRedBlue) | (green & kGreen);
}

} // namespace corvennel
