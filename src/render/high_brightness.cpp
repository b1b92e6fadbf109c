/*
 * Turns a brightness percentage into a 256-entry table, then passes an atlas's texels through it
 * into a second atlas with the same layout.
 */
#include "render/high_brightness.h"

#include "level/rounding.h"

#include <algorithm>
#include <cmath>

namespace corvennel {

Brightness::Brightness(int percent)
    : percent_(std::clamp(percent, kDimmestBrightness, kBrightestBrightness)) {
    // At 200 the exponent is 0.5, so 64 becomes 127.7, stored as 128. The clamp keeps the divisor
    // above zero.
    const double exponent = static_cast<double>(kDrawnBrightness) / percent_;
    for (int v = 0; v < 256; ++v) {
        const double curved = 255 * std::pow(v / 255.0, exponent);
        curve_[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(RoundHalfEven(curved));
    }
}

void BrightenHighAtlas(const HighAtlas& atlas, const Brightness& brightness,
                       HighAtlas& brightened) {
    brightened.levelStart = atlas.levelStart;
    brightened.texels.resize(atlas.texels.size());
    std::transform(atlas.texels.begin(), atlas.texels.end(), brightened.texels.begin(),
                   [&brightness](std::uint32_t texel) { return brightness.Apply(texel); });
}

} // namespace corvennel
