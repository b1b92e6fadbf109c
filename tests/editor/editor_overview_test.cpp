/*
 * Checks the small overview picture of a level and the viewport outline laid over it. Cells are
 * drawn as dots at half their column and 0.3 of their row, rounded with halves to even, in half
 * the level colour over a fill colour. The outline is then inverted into the finished picture, so
 * drawing the overview has to come first.
 */
#include "editor/editor_overview.h"

#include "level/cell_codes.h"
#include "map_test_pictures.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

using namespace corvennel::testing;

// The swatch's fill colour and the level colour, 0x00BBGGRR.
constexpr std::int32_t kFill = 0x00102030;
const Pixel24 kFillPixel{0x10, 0x20, 0x30};

class EditorOverviewTest : public ::testing::Test {
  protected:
    EditorOverviewTest() {
        SurfaceCreate(overview_, kOverviewWidth, kOverviewHeight);
        // A new LevelGrid holds code 0, which draws a dot, so the grid must be emptied for the
        // fill colour to show.
        grid_->Fill(kEmptyCell);
    }

    Pixel24 At(int x, int y) const { return PixelOf(overview_, x, y); }

    std::unique_ptr<LevelGrid> grid_ = std::make_unique<LevelGrid>();
    Surface24 overview_;
};

TEST_F(EditorOverviewTest, EmptyLevelShowsOnlyTheFillColour) {
    DrawEditorOverview(overview_, *grid_, kFill, 255);
    for (int y = 0; y < kOverviewHeight; ++y) {
        for (int x = 0; x < kOverviewWidth; ++x) {
            ASSERT_EQ(At(x, y), kFillPixel) << x << ", " << y;
        }
    }
}

TEST_F(EditorOverviewTest, CellsBecomeDotsOfTheHalvedPackedColour) {
    // 0x00FF00FF / 2 = 8355967.5, rounded to 8355968 = 0x007F8080: the packed
    // value is halved as one number, so blue's low bit moves into green.
    const Pixel24 dot{0x7F, 0x80, 0x80};
    struct Dot {
        int cellX, cellY, pixelX, pixelY;
    };
    const Dot dots[] = {
        {1, 5, 0, 2},        // 0.5 rounds to 0, 1.5 to 2
        {3, 15, 2, 4},       // 1.5 rounds to 2, 4.5 to 4
        {199, 199, 100, 60}, // 99.5 and 59.7: cut off below and right
        {150, 100, 75, 30},
    };
    for (const Dot& d : dots) {
        grid_->at(d.cellX, d.cellY) = 0;
    }
    // An item's code gives the same dot as code 0, here at 40 * 0.5 = 20 and 40 * 0.3 = 12.
    grid_->at(40, 40) = 12000;
    DrawEditorOverview(overview_, *grid_, kFill, 0x00FF00FF);
    EXPECT_EQ(At(0, 2), dot);
    EXPECT_EQ(At(2, 4), dot);
    EXPECT_EQ(At(75, 30), dot);
    EXPECT_EQ(At(20, 12), dot);
    // The dot of cell (199, 199) falls on (100, 60) and is dropped, not moved to the last pixel.
    EXPECT_EQ(At(99, 59), kFillPixel);
    EXPECT_EQ(At(1, 2), kFillPixel);
    EXPECT_EQ(At(0, 1), kFillPixel);
}

// Neighbouring cells lie at most half a pixel apart, so rounding leaves no gaps between the dots.
TEST_F(EditorOverviewTest, AGridOfTileZeroFillsTheOverview) {
    grid_->Fill(0);
    DrawEditorOverview(overview_, *grid_, kFill, 255);
    const Pixel24 dot{0, 0, 128}; // 127.5 rounds to 128
    for (int y = 0; y < kOverviewHeight; ++y) {
        for (int x = 0; x < kOverviewWidth; ++x) {
            ASSERT_EQ(At(x, y), dot) << x << ", " << y;
        }
    }
}

TEST(ViewportOutlineTest, RoundsPlaceAndSizeToWholePixels) {
    // The last two numbers are the last pixels inside: a width of 12.36 rounds to 12, so from 0
    // the right edge is 11.
    EXPECT_EQ(ViewportOutline({0, 0, 12.36, 4.44}), (OutlinePixels{0, 0, 11, 3}));
    // Scrolled to both maxima the rectangle ends at the overview's edges.
    EXPECT_EQ(ViewportOutline({87.64, 55.56, 12.36, 4.44}), (OutlinePixels{88, 56, 99, 59}));
}

TEST_F(EditorOverviewTest, ViewportOutlineInvertsThePixelsUnderIt) {
    DrawEditorOverview(overview_, *grid_, kFill, 0);
    InvertViewport(overview_, {10, 20, 12.36, 4.44});
    const Pixel24 inverted{0xEF, 0xDF, 0xCF};
    // The corners belong to a row and a column alike; inverted twice, they would show the fill
    // colour again.
    for (int x = 10; x <= 21; ++x) {
        EXPECT_EQ(At(x, 20), inverted) << x;
        EXPECT_EQ(At(x, 23), inverted) << x;
    }
    for (int y = 21; y <= 22; ++y) {
        EXPECT_EQ(At(10, y), inverted);
        EXPECT_EQ(At(21, y), inverted);
        EXPECT_EQ(At(11, y), kFillPixel);
    }
    EXPECT_EQ(At(9, 20), kFillPixel);
    EXPECT_EQ(At(22, 23), kFillPixel);
    EXPECT_EQ(At(10, 24), kFillPixel);
}

} // namespace
} // namespace corvennel
