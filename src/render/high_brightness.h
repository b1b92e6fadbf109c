#pragma once

#include "render/high_atlas.h"

#include <array>
#include <cstdint>

namespace corvennel {

// The high view's brightness in percent: as drawn at 100, darker below,
// brighter above, between these.
inline constexpr int kDimmestBrightness = 50;
inline constexpr int kBrightestBrightness = 200;
inline constexpr int kDrawnBrightness = 100;

// A gamma curve for each channel: v' = 255 (v / 255) ^ (100 / percent),
// rounded, so black stays black, white stays white and the middle tones
// move. `percent` is clamped to kDimmestBrightness..kBrightestBrightness.
class Brightness {
  public:
    explicit Brightness(int percent = kDrawnBrightness);

    int Percent() const { return percent_; }
    // `colour` 0xAARRGGBB with each colour channel on the curve; alpha kept.
    std::uint32_t Apply(std::uint32_t colour) const {
        return (colour & 0xFF000000u) | std::uint32_t{curve_[colour >> 16 & 0xFFu]} << 16 |
               std::uint32_t{curve_[colour >> 8 & 0xFFu]} << 8 | curve_[colour & 0xFFu];
    }

  private:
    int percent_;
    std::array<std::uint8_t, 256> curve_{};
};

// `atlas` with every texel on the curve of `brightness`, into `brightened`:
// done once when the player chooses, so a frame costs nothing more.
void BrightenHighAtlas(const HighAtlas& atlas, const Brightness& brightness, HighAtlas& brightened);

} // namespace corvennel
