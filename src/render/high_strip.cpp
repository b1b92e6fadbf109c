#include "render/high_strip.h"

namespace corvennel {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kRedBlue = 0x00FF00FFu;
constexpr std::uint32_t kGreen = 0x0000FF00u;
// The fog weight that leaves nothing of a texel.
constexpr std::uint32_t kFullFog = 256;

// The backdrop's share of a fade, worked once per strip: red and blue are
// blended together in one multiply, green in another.
struct FogTerms {
    std::uint32_t keep;
    std::uint32_t redBlue;
    std::uint32_t green;
};

FogTerms TermsOf(Fog fog) {
    return {kFullFog - fog.weight, (fog.colour & kRedBlue) * fog.weight,
            (fog.colour & kGreen) * fog.weight};
}

std::uint32_t Blend(std::uint32_t texel, FogTerms terms) {
    const std::uint32_t redBlue = ((texel & kRedBlue) * terms.keep + terms.redBlue) >> 8;
    const std::uint32_t green = ((texel & kGreen) * terms.keep + terms.green) >> 8;
    return kOpaque | (redBlue & kRedBlue) | (green & kGreen);
}

std::uint32_t TexelAt(const TexelWalk& walk, std::uint64_t v) {
    return walk.texels[static_cast<std::uint32_t>(v >> 32) & walk.mask];
}

} // namespace

std::uint32_t Faded(std::uint32_t texel, Fog fog) {
    return Blend(texel, TermsOf(fog));
}

void FillStrip(std::uint32_t* to, std::ptrdiff_t stride, int count, std::uint32_t colour) {
    for (int i = 0; i < count; ++i, to += stride) {
        *to = colour;
    }
}

void CopyStrip(std::uint32_t* to, std::ptrdiff_t stride, int count, TexelWalk walk, Fog fog) {
    std::uint64_t v = walk.first;
    if (fog.weight == 0) {
        for (int i = 0; i < count; ++i, to += stride, v += walk.step) {
            *to = TexelAt(walk, v);
        }
        return;
    }
    const FogTerms terms = TermsOf(fog);
    for (int i = 0; i < count; ++i, to += stride, v += walk.step) {
        *to = Blend(TexelAt(walk, v), terms);
    }
}

void CopyMaskedStrip(std::uint32_t* to, std::ptrdiff_t stride, int count, TexelWalk walk, Fog fog) {
    const FogTerms terms = TermsOf(fog);
    std::uint64_t v = walk.first;
    for (int i = 0; i < count; ++i, to += stride, v += walk.step) {
        const std::uint32_t texel = TexelAt(walk, v);
        // All ones where the texel is opaque, all zeros where the mask is open.
        const std::uint32_t keep =
            static_cast<std::uint32_t>(-static_cast<std::int32_t>(texel >> 31));
        *to = (Blend(texel, terms) & keep) | (*to & ~keep);
    }
}

} // namespace corvennel
