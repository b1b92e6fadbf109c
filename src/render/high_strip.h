#pragma once

#include <cstddef>
#include <cstdint>

namespace corvennel {

// The rows of one texture column as a run of view rows reads them: row i of
// the run reads texel ((first + i x step) >> 32) & mask, a 32.32 fixed-point
// walk down the column, so no row needs a division.
struct TexelWalk {
    const std::uint32_t* texels;
    std::uint64_t first;
    std::uint64_t step;
    std::uint32_t mask; // the texture's side - 1
};

// How far a strip has faded into the backdrop: weight 0 (none) to 256 (all
// backdrop), and the backdrop colour it fades into.
struct Fog {
    std::uint32_t weight;
    std::uint32_t colour;
};

// Writes `colour` into `count` rows of a view column, rows `stride` pixels apart.
void FillStrip(std::uint32_t* to, std::ptrdiff_t stride, int count, std::uint32_t colour);

// Writes `count` texels of `walk` down a view column, faded by `fog`.
void CopyStrip(std::uint32_t* to, std::ptrdiff_t stride, int count, TexelWalk walk, Fog fog);

// The same over what the column holds, but only where a texel's alpha is
// set: the exit door, whose mask lets the view behind it show.
void CopyMaskedStrip(std::uint32_t* to, std::ptrdiff_t stride, int count, TexelWalk walk, Fog fog);

// `texel` faded by `fog`, opaque: each channel (t x (256 - w) + b x w) / 256,
// rounded down.
std::uint32_t Faded(std::uint32_t texel, Fog fog);

} // namespace corvennel
