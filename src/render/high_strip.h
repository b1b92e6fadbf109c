#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvennel {

// The rows of one texture column as a run of view rows reads them: row i of
// the run reads texel ((first + i x step) >> 32) & mask, a 32.32 fixed-point
// walk down the column, so no row needs a division.
struct TexelWalk {
    const std::uint32_t* texels = nullptr;
    std::uint64_t first = 0;
    std::uint64_t step = 0;
    std::uint32_t mask = 0; // the texture's side - 1
};

// How far a strip has faded into the backdrop: weight 0 (none) to 256 (all
// backdrop), and the backdrop colour it fades into.
struct Fog {
    std::uint32_t weight = 0;
    std::uint32_t colour = 0;
};

// One face in one view column: rows first to split - 1 above the horizon
// and split to last - 1 below it, each part with its own walk (from its
// first row) and its own half of the backdrop to fade into. A column with
// no face has an empty strip.
struct FaceStrip {
    int first = 0;
    int split = 0;
    int last = 0;
    TexelWalk upper;
    TexelWalk lower;
    Fog upperFog;
    Fog lowerFog;
};

// Writes the rows of `strip` that lie from row `from` up to row `to` - 1 into
// a view column, rows `stride` pixels apart from `column` (its row 0). A
// masked strip (the exit door) writes only texels whose alpha is set.
void DrawStripRows(std::uint32_t* column, std::ptrdiff_t stride, const FaceStrip& strip, int from,
                   int to, bool masked);

// Writes rows `from` to `to` - 1 of four neighbouring view columns, the first
// one's row 0 at `columns`, rows `stride` pixels apart: each row's four
// pixels are stored together, far fewer stores than a column at a time, and
// faded together where any is faded. The strips must be unmasked walls
// (opaque texels), cover all those rows and share their split. False, with
// nothing drawn, when a walk would wrap in its texture column: the rows are
// then left for a column at a time.
bool DrawFourStripRows(std::uint32_t* columns, std::ptrdiff_t stride,
                       const std::array<const FaceStrip*, 4>& strips, int from, int to);

// The pixel `strip` shows at view row `row`, one of its rows: the texel its
// part's walk reads there, faded. The same pixel DrawStripRows writes, for
// a row or two where a whole run would cost more to start than to draw.
std::uint32_t StripPixel(const FaceStrip& strip, int row);

// Writes `colour` to four neighbouring pixels of `count` rows from `to`.
void FillFourRows(std::uint32_t* to, std::ptrdiff_t stride, int count, std::uint32_t colour);

// `texel` faded by `fog`, opaque: each channel (t x (256 - w) + b x w) / 256,
// rounded down.
std::uint32_t Faded(std::uint32_t texel, Fog fog);

} // namespace corvennel
