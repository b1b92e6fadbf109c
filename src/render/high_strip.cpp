#include "render/high_strip.h"

#include "render/four_pixels.h"
#include "render/pixel_fade.h"

#include <algorithm>

namespace corvennel {

namespace {

FogTerms TermsOf(Fog fog) {
    return FogTermsOf(fog.weight, fog.colour);
}

// The walk's fields held in locals: the view's pixels could alias the
// walk as far as the compiler knows, and each store would reload them.
struct Walker {
    const std::uint32_t* texels;
    std::uint64_t step;
    std::uint32_t mask;

    std::uint32_t At(std::uint64_t v) const {
        return texels[static_cast<std::uint32_t>(v >> 32) & mask];
    }
};

// A walk that stays inside its texture column over the rows it draws, so
// its texels need no wrapping.
struct InsideWalker {
    const std::uint32_t* texels;
    std::uint64_t step;

    std::uint32_t At(std::uint64_t v) const { return texels[v >> 32]; }
};

// Where `walk` stands `rows` rows past its first: what that many steps one
// by one give.
std::uint64_t WalkAfter(const TexelWalk& walk, int rows) {
    return walk.first + walk.step * static_cast<std::uint64_t>(rows);
}

// Whether `count` rows from v stay inside the column: the walk only climbs,
// so its last row tells (a sum that wrapped past 2^64 would come out less).
bool StaysInside(const Walker& walk, std::uint64_t v, int count) {
    const std::uint64_t last = v + walk.step * static_cast<std::uint64_t>(count - 1);
    return last >= v && (last >> 32) <= walk.mask;
}

// `count` rows of the walk from v, each texel passed through `shade`. Four
// rows a turn: the loop's own counting and stepping would otherwise cost as
// much as the copy. v + k x step is what k steps one by one give.
template <typename Walk, typename Shade>
void CopyRows(std::uint32_t* to, std::ptrdiff_t stride, int count, const Walk walk, std::uint64_t v,
              Shade shade) {
    const std::uint64_t step = walk.step;
    for (; count >= 4; count -= 4, to += 4 * stride, v += 4 * step) {
        to[0] = shade(walk.At(v));
        to[stride] = shade(walk.At(v + step));
        to[2 * stride] = shade(walk.At(v + 2 * step));
        to[3 * stride] = shade(walk.At(v + 3 * step));
    }
    for (; count > 0; --count, to += stride, v += step) {
        *to = shade(walk.At(v));
    }
}

// `count` rows of the walk from v, shaded; walks that stay inside their
// column skip the wrapping.
template <typename Shade>
void CopyWalk(std::uint32_t* to, std::ptrdiff_t stride, int count, const Walker walk,
              std::uint64_t v, Shade shade) {
    if (StaysInside(walk, v, count)) {
        CopyRows(to, stride, count, InsideWalker{walk.texels, walk.step}, v, shade);
    } else {
        CopyRows(to, stride, count, walk, v, shade);
    }
}

void CopyRun(std::uint32_t* to, std::ptrdiff_t stride, int count, const Walker walk,
             std::uint64_t v, Fog fog) {
    if (fog.weight == 0) {
        CopyWalk(to, stride, count, walk, v, [](std::uint32_t texel) { return texel; });
        return;
    }
    const FogTerms terms = TermsOf(fog);
    CopyWalk(to, stride, count, walk, v,
             [terms](std::uint32_t texel) { return Blend(texel, terms); });
}

void CopyMaskedRun(std::uint32_t* to, std::ptrdiff_t stride, int count, const Walker walk,
                   std::uint64_t v, Fog fog) {
    const FogTerms terms = TermsOf(fog);
    for (int i = 0; i < count; ++i, to += stride, v += walk.step) {
        const std::uint32_t texel = walk.At(v);
        // All ones where the texel is opaque, all zeros where the mask is open.
        const std::uint32_t keep =
            static_cast<std::uint32_t>(-static_cast<std::int32_t>(texel >> 31));
        *to = (Blend(texel, terms) & keep) | (*to & ~keep);
    }
}

// `count` rows of four walks side by side, row i of walk k reading
// texels[(v[k] + i x step[k]) >> 32] and `store` writing each row's four:
// each walk's own texture column is folded into its v, so that all four
// share one base and the loop fits in registers.
template <typename Store>
void CopyFourRows(std::uint32_t* to, std::ptrdiff_t stride, int count, const std::uint32_t* texels,
                  std::array<std::uint64_t, 4> v, const std::array<std::uint64_t, 4>& step,
                  const Store& store) {
    const std::uint64_t a = step[0];
    const std::uint64_t b = step[1];
    const std::uint64_t c = step[2];
    const std::uint64_t d = step[3];
    // Two rows a turn: the second row's places are fresh sums that the
    // shifts may consume, and the loop's own counting is paid half as often.
    for (; count >= 2; count -= 2, to += 2 * stride) {
        const std::uint64_t e = v[0] + a;
        const std::uint64_t f = v[1] + b;
        const std::uint64_t g = v[2] + c;
        const std::uint64_t h = v[3] + d;
        store(to, texels[v[0] >> 32], texels[v[1] >> 32], texels[v[2] >> 32], texels[v[3] >> 32]);
        store(to + stride, texels[e >> 32], texels[f >> 32], texels[g >> 32], texels[h >> 32]);
        v[0] = e + a;
        v[1] = f + b;
        v[2] = g + c;
        v[3] = h + d;
    }
    if (count > 0) {
        store(to, texels[v[0] >> 32], texels[v[1] >> 32], texels[v[2] >> 32], texels[v[3] >> 32]);
    }
}

// Rows `begin` to `end` - 1 of the upper or lower parts of four strips, as
// four walks from one base, and the fog of each. Filled by WalksOf, and
// left unset when there are no rows: clearing them costs more than a short
// run of rows.
struct FourWalks {
    int begin = 0;
    int end = 0;
    const std::uint32_t* base = nullptr;
    bool faded = false;
    std::array<std::uint64_t, 4> v;
    std::array<std::uint64_t, 4> step;
    std::array<std::uint32_t, 4> fogWeight;
    std::array<std::uint32_t, 4> fogColour;
};

// The walks of those rows; false when one would wrap in its texture column.
bool WalksOf(const std::array<const FaceStrip*, 4>& strips, int begin, int end, bool upper,
             FourWalks& walks) {
    walks.begin = begin;
    walks.end = end;
    if (begin >= end) {
        return true;
    }
    for (const FaceStrip* strip : strips) {
        const std::uint32_t* texels = (upper ? strip->upper : strip->lower).texels;
        walks.base = walks.base == nullptr ? texels : std::min(walks.base, texels);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const FaceStrip& strip = *strips[i];
        const TexelWalk& walk = upper ? strip.upper : strip.lower;
        const int start = upper ? strip.first : strip.split;
        const std::uint64_t from = WalkAfter(walk, begin - start);
        if (!StaysInside(Walker{walk.texels, walk.step, walk.mask}, from, end - begin)) {
            return false;
        }
        // Texture columns lie a few million texels apart at most, far within
        // the 32 bits above the walk's texel.
        const auto offset = static_cast<std::uint64_t>(walk.texels - walks.base);
        walks.v[i] = from + (offset << 32);
        walks.step[i] = walk.step;
        const Fog fog = upper ? strip.upperFog : strip.lowerFog;
        walks.fogWeight[i] = fog.weight;
        walks.fogColour[i] = fog.colour;
        walks.faded = walks.faded || fog.weight != 0;
    }
    return true;
}

void DrawFourWalks(std::uint32_t* columns, std::ptrdiff_t stride, const FourWalks& walks) {
    if (walks.begin >= walks.end) {
        return;
    }
    std::uint32_t* const to = columns + walks.begin * stride;
    const int count = walks.end - walks.begin;
    if (!walks.faded) {
        CopyFourRows(to, stride, count, walks.base, walks.v, walks.step, StoreFour);
        return;
    }
    // Wall texels are opaque, so an unfaded one among faded ones comes out
    // of the fade as it went in.
    const FourFade fade(walks.fogWeight, walks.fogColour);
    CopyFourRows(to, stride, count, walks.base, walks.v, walks.step,
                 [&fade](std::uint32_t* at, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                         std::uint32_t d) { fade.Store(at, a, b, c, d); });
}

// Rows `begin` to `end` - 1 of the part that starts at row `start` with `walk`.
void DrawPart(std::uint32_t* column, std::ptrdiff_t stride, int start, int begin, int end,
              const TexelWalk& walk, Fog fog, bool masked) {
    if (begin >= end) {
        return;
    }
    const std::uint64_t v = WalkAfter(walk, begin - start);
    std::uint32_t* to = column + begin * stride;
    const Walker walker{walk.texels, walk.step, walk.mask};
    if (masked) {
        CopyMaskedRun(to, stride, end - begin, walker, v, fog);
    } else {
        CopyRun(to, stride, end - begin, walker, v, fog);
    }
}

} // namespace

bool DrawFourStripRows(std::uint32_t* columns, std::ptrdiff_t stride,
                       const std::array<const FaceStrip*, 4>& strips, int from, int to) {
    const int split = strips[0]->split;
    FourWalks upper;
    FourWalks lower;
    if (!WalksOf(strips, from, std::min(split, to), true, upper) ||
        !WalksOf(strips, std::max(split, from), to, false, lower)) {
        return false;
    }
    DrawFourWalks(columns, stride, upper);
    DrawFourWalks(columns, stride, lower);
    return true;
}

void FillFourRows(std::uint32_t* to, std::ptrdiff_t stride, int count, std::uint32_t colour) {
    for (; count > 0; --count, to += stride) {
        StoreFour(to, colour, colour, colour, colour);
    }
}

std::uint32_t StripPixel(const FaceStrip& strip, int row) {
    const bool upper = row < strip.split;
    const TexelWalk& walk = upper ? strip.upper : strip.lower;
    const Fog fog = upper ? strip.upperFog : strip.lowerFog;
    const std::uint64_t v = WalkAfter(walk, row - (upper ? strip.first : strip.split));
    const std::uint32_t texel = Walker{walk.texels, walk.step, walk.mask}.At(v);
    return fog.weight == 0 ? texel : Faded(texel, fog);
}

std::uint32_t Faded(std::uint32_t texel, Fog fog) {
    return Blend(texel, TermsOf(fog));
}

void DrawStripRows(std::uint32_t* column, std::ptrdiff_t stride, const FaceStrip& strip, int from,
                   int to, bool masked) {
    DrawPart(column, stride, strip.first, std::max(strip.first, from), std::min(strip.split, to),
             strip.upper, strip.upperFog, masked);
    DrawPart(column, stride, strip.split, std::max(strip.split, from), std::min(strip.last, to),
             strip.lower, strip.lowerFog, masked);
}

} // namespace corvennel
