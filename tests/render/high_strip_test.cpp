// Four neighbouring columns of the high view are drawn side by side where
// their walls share rows, faded or not, and the few rows where they do not
// are drawn a pixel at a time: both must write exactly what a column at a
// time writes.
#include "render/four_pixels.h"
#include "render/high_strip.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace corvennel {
namespace {

// Must stay a power of two, because kSide - 1 is used as the mask that keeps a walk inside its
// column.
constexpr int kSide = 128;
// One texel in the fixed-point numbers of a walk, which keep 32 bits of fraction: 0.25 texels is
// 0x40000000.
constexpr std::uint64_t kTexel = std::uint64_t{1} << 32;
constexpr std::uint32_t kUntouched = 0x12345678;

// Eight texture columns of 128 texels, every texel different.
std::vector<std::uint32_t> Texels() {
    std::vector<std::uint32_t> texels(8 * kSide);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        // Bits 8 to 31 of the product become the colour, and the top byte is forced to 0xFF so
        // that every texel is opaque.
        texels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    }
    // The columns lie one after another, so row r of column c is texel c x 128 + r; column 3
    // begins at 384.
    return texels;
}

// A wall strip reading texture column `column` of `texels`, rows first to
// last - 1 split at `split`, walking `step` texels a row from `start`.
FaceStrip Strip(const std::vector<std::uint32_t>& texels, int column, int first, int split,
                int last, double start, double step, std::uint32_t fogWeight = 0) {
    // The walk points into `texels`, so the vector must outlive the strip. The casts cut off
    // whatever is finer than 32 bits of fraction.
    const TexelWalk walk{texels.data() + column * kSide, static_cast<std::uint64_t>(start * kTexel),
                         static_cast<std::uint64_t>(step * kTexel), kSide - 1};
    // Both parts of the strip get the same walk but fog of different colours, so with a weight
    // above 0 a row drawn with the wrong part's fog shows up.
    return {first, split, last, walk, walk, Fog{fogWeight, 0xFF204060}, Fog{fogWeight, 0xFF102030}};
}

// A view 7 columns wide, so that the four columns drawn (1 to 4) start off
// any 16-byte boundary, and rows 100 pixels apart.
struct View {
    static constexpr int kWidth = 7;
    // Pixels from one row to the next: row r of column x is pixels[r x 100 + x].
    static constexpr int kStride = 100;
    static constexpr int kHeight = 64;
    // Every pixel starts out marked, so comparing whole buffers also catches writes beside the
    // columns or outside the rows asked for.
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(static_cast<std::size_t>(kStride) * kHeight, kUntouched);

    // Points at row 0 of the column; the drawing functions count their rows from there, not from
    // the strip's first row.
    std::uint32_t* Column(int x) { return pixels.data() + x; }
};

// One set of four strips and the rows to draw of them. In every case below, all four strips cover
// all the rows drawn: no first lies after `from` and no last before `to`. FadedEachItsOwnWay goes
// right up to that limit, with firsts up to 11, lasts down to 50 and rows 11 to 49 drawn.
struct FourCase {
    const char* name;
    std::array<int, 4> columns;   // texture columns read
    std::array<double, 4> starts; // texels
    std::array<double, 4> steps;  // texels a row
    std::array<int, 4> firsts;    // each strip's first row
    std::array<int, 4> lasts;     // one past its last
    // Shared by all four strips, so their walks change from the upper to the lower part on the
    // same row.
    int split;
    int from;
    // One past the last row drawn.
    int to;
    // 0 leaves the texel as it is and 256 is the full weight of the fog.
    std::array<std::uint32_t, 4> fogWeights{}; // none unless given
};

class FourColumns : public ::testing::TestWithParam<FourCase> {};

// Draws the same strips twice, into two equally marked views: all four at once, then one column at
// a time as the measure.
TEST_P(FourColumns, DrawWhatEachColumnDraws) {
    const FourCase& c = GetParam();
    const std::vector<std::uint32_t> texels = Texels();
    std::array<FaceStrip, 4> strips;
    for (std::size_t i = 0; i < 4; ++i) {
        strips[i] = Strip(texels, c.columns[i], c.firsts[i], c.split, c.lasts[i], c.starts[i],
                          c.steps[i], c.fogWeights[i]);
    }
    View together;
    View alone;
    // DrawFourStripRows may decline the rows and return false. That has to end the test here,
    // since the comparison is only about rows it has drawn.
    ASSERT_TRUE(DrawFourStripRows(together.Column(1), View::kStride,
                                  {&strips[0], &strips[1], &strips[2], &strips[3]}, c.from, c.to));
    for (std::size_t i = 0; i < 4; ++i) {
        DrawStripRows(alone.Column(1 + static_cast<int>(i)), View::kStride, strips[i], c.from, c.to,
                      false);
    }
    EXPECT_EQ(together.pixels, alone.pixels);
}

// A new case must keep its walks inside the 128 texels of a column, or the four are declined and
// the test fails. ShrunkToFewRows goes furthest: the 15 rows of one part, at 4.2 texels a row from
// 3.5, end at 3.5 + 14 x 4.2 = 62.3.
INSTANTIATE_TEST_SUITE_P(Strips, FourColumns,
                         ::testing::Values(FourCase{"MagnifiedAcrossTheSplit",
                                                    {0, 0, 1, 1},
                                                    {0.25, 0.5, 0.1, 0.9},
                                                    {0.3, 0.31, 0.32, 0.33},
                                                    {2, 2, 3, 1},
                                                    {60, 61, 62, 63},
                                                    32,
                                                    5,
                                                    58},
                                           FourCase{"ShrunkToFewRows",
                                                    {2, 3, 4, 5},
                                                    {0.5, 1.5, 2.5, 3.5},
                                                    {3.9, 4.0, 4.1, 4.2},
                                                    {0, 0, 0, 0},
                                                    {30, 30, 30, 30},
                                                    15,
                                                    0,
                                                    30},
                                           FourCase{"AboveTheSplitOnly",
                                                    {7, 6, 5, 4},
                                                    {0, 1, 2, 3},
                                                    {0.5, 0.5, 0.5, 0.5},
                                                    {0, 1, 2, 3},
                                                    {64, 64, 64, 64},
                                                    40,
                                                    10,
                                                    30},
                                           FourCase{"BelowTheSplitOnly",
                                                    {1, 3, 5, 7},
                                                    {0, 0, 0, 0},
                                                    {1, 1, 1, 1},
                                                    {0, 0, 0, 0},
                                                    {64, 64, 64, 64},
                                                    20,
                                                    25,
                                                    60},
                                           FourCase{"ColumnsFarApartInEitherOrder",
                                                    {7, 0, 6, 1},
                                                    {10, 20, 30, 40},
                                                    {1.5, 0.75, 1.25, 0.5},
                                                    {4, 4, 4, 4},
                                                    {40, 40, 40, 40},
                                                    20,
                                                    4,
                                                    40},
                                           FourCase{"FadedEachItsOwnWay",
                                                    {0, 1, 2, 3},
                                                    {0.5, 0.5, 0.5, 0.5},
                                                    {2.0, 2.01, 2.02, 2.03},
                                                    {10, 10, 11, 11},
                                                    {50, 51, 50, 51},
                                                    30,
                                                    11,
                                                    50,
                                                    {0, 1, 255, 256}},
                                           FourCase{"AllFadedAlike",
                                                    {4, 4, 5, 5},
                                                    {1, 2, 3, 4},
                                                    {3.0, 3.0, 3.0, 3.0},
                                                    {20, 20, 20, 20},
                                                    {44, 44, 44, 44},
                                                    32,
                                                    20,
                                                    44,
                                                    {128, 128, 128, 128}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One strip that would wrap is enough for all four to be declined, although the other three could
// be drawn.
TEST(FourColumnsWrapping, AWalkThatWouldWrapIsLeftToTheColumns) {
    const std::vector<std::uint32_t> texels = Texels();
    const FaceStrip inside = Strip(texels, 0, 0, 32, 64, 0, 1);
    // Below the split, 28 rows at 5 texels a row run past the column's 128
    // texels; the 12 rows above it stay inside, and are not drawn either.
    const FaceStrip wrapping = Strip(texels, 1, 20, 32, 64, 0, 5);
    View view;
    EXPECT_FALSE(DrawFourStripRows(view.Column(1), View::kStride,
                                   {&inside, &inside, &wrapping, &inside}, 20, 60));
    // The decision has to fall before the first write: a caller told false must find the view as
    // it was, including the rows above the split that would not have wrapped.
    EXPECT_EQ(view.pixels, View().pixels);
}

// StripPixel works out a single row on its own, where DrawStripRows goes down the whole column;
// the two must agree on every row of the strip, on both sides of the split.
TEST(StripPixel, IsThePixelTheColumnDraws) {
    const std::vector<std::uint32_t> texels = Texels();
    // The two ends of the range, their neighbours, where rounding would show first, and one weight
    // between.
    for (const std::uint32_t weight : {0u, 1u, 100u, 255u, 256u}) {
        for (const double step : {0.37, 1.0, 4.75}) {
            SCOPED_TRACE("fog " + std::to_string(weight) + ", step " + std::to_string(step));
            // At 4.75 texels a row the lower part's walk wraps in its column.
            const FaceStrip strip = Strip(texels, 3, 3, 30, 61, 0.5, step, weight);
            View view;
            // The rows asked for, 0 to 63, go beyond the strip's own, 3 to 60; only the strip's
            // own are compared below.
            DrawStripRows(view.Column(0), View::kStride, strip, 0, View::kHeight, false);
            for (int row = strip.first; row < strip.last; ++row) {
                ASSERT_EQ(StripPixel(strip, row), view.pixels[row * View::kStride])
                    << "row " << row;
            }
        }
    }
}

TEST(StoreFour, WritesWhatTwoPairsWrite) {
    std::mt19937 random(26);
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t a = random();
        const std::uint32_t b = random();
        const std::uint32_t c = random();
        const std::uint32_t d = random();
        // Six places for four pixels: the stores begin at the second, so the first and last stay 0
        // unless a store writes too far.
        std::array<std::uint32_t, 6> fast{};
        std::array<std::uint32_t, 6> portable{};
        StoreFour(fast.data() + 1, a, b, c, d);
        StoreFourPortable(portable.data() + 1, a, b, c, d);
        EXPECT_EQ(fast, portable);
        // Ties the portable version to the arguments in their order; without this, both versions
        // could swap pixels alike and still match.
        EXPECT_EQ(portable, (std::array<std::uint32_t, 6>{0, a, b, c, d, 0}));
    }
}

// A FourFade is built from the four columns' weights and fog colours and then fades four texels
// per store. The portable version is measured against Faded, one pixel at a time, and the fast one
// against the portable.
TEST(FourFade, FadesEachPixelAsAColumnDoes) {
    std::mt19937 random(27);
    for (int i = 0; i < 200; ++i) {
        std::array<std::uint32_t, 4> texels{};
        std::array<std::uint32_t, 4> weights{};
        std::array<std::uint32_t, 4> colours{};
        for (std::size_t k = 0; k < 4; ++k) {
            // Opaque texels, as walls' are, and weights from none to all.
            texels[k] = 0xFF000000u | (random() & 0xFFFFFFu);
            // The first four rounds pass the weights 0, 1, 255 and 256 through every position:
            // round 0 gives them in that order, round 1 gives 1, 255, 256, 0. Later rounds draw
            // from 0 to 256, both included.
            weights[k] =
                i < 4 ? std::array<std::uint32_t, 4>{0, 1, 255, 256}[(k + i) % 4] : random() % 257;
            // The fog's top byte is random too, so the versions must also agree on what they do
            // with it.
            colours[k] = random();
        }
        const FourFade fade(weights, colours);
        std::array<std::uint32_t, 6> fast{};
        std::array<std::uint32_t, 6> portable{};
        fade.Store(fast.data() + 1, texels[0], texels[1], texels[2], texels[3]);
        fade.StorePortable(portable.data() + 1, texels[0], texels[1], texels[2], texels[3]);
        EXPECT_EQ(fast, portable);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(portable[k + 1], Faded(texels[k], Fog{weights[k], colours[k]}))
                << "texel " << std::hex << texels[k] << " weight " << std::dec << weights[k];
        }
        // The places on either side of the four pixels must still be 0; as the arrays are equal,
        // this holds for the fast store as well.
        EXPECT_EQ(portable[0], 0u);
        EXPECT_EQ(portable[5], 0u);
    }
}

} // namespace
} // namespace corvennel
