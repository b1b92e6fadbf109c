/*
 * Checks the overview map in its three stages, which build on one another. DrawMiniMap paints the
 * level at one pixel per cell, white for walls and the level's colour for floor and exit; Refresh
 * copies the part around a cell corner into the small box, enlarged to 10 by 8 pixels per cell;
 * Show puts out the box with an inverted marker on it. The tests read single pixels back from
 * BigMap, MiniMap or the shown surface.
 */
#include "game/overview_map.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

constexpr std::int32_t kLevelColour = 0x00204060;

// Bits 16 to 23 of the colour fill the pixel's first byte, so 0x00204060 becomes 0x20, 0x40, 0x60,
// the order in which At reads them back.
Pixel24 PixelOf(std::int32_t colour) {
    return Pixel24{static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                   static_cast<std::uint8_t>(colour)};
}

// The caller keeps x and y on the surface, as the address is computed from them directly.
Pixel24 At(const Surface24& surface, int x, int y) {
    const PixelRows rows = SurfacePixelRows(surface);
    const std::uint8_t* p = rows.Row(y) + x * kBytesPerPixel;
    return Pixel24{p[0], p[1], p[2]};
}

const Pixel24 kWhite = PixelOf(0x00FFFFFF);
const Pixel24 kLevel = PixelOf(kLevelColour);

class OverviewMapTest : public ::testing::Test {
  protected:
    void SetUp() override { state->lgMazeColor = kLevelColour; }
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    OverviewMap overview;
};

TEST_F(OverviewMapTest, TheWholeLevelIsOnePixelPerCellWithTheExitAsFloor) {
    state->GameGrid.at(0, 0) = 1;
    state->GameGrid.at(200, 200) = 26;
    state->GameGrid.at(3, 4) = kExitDoorCode;
    state->GameGrid.at(5, 6) = -1;
    overview.DrawMiniMap(*state);
    EXPECT_EQ(At(overview.BigMap(), 0, 0), kWhite);
    EXPECT_EQ(At(overview.BigMap(), 200, 200), kWhite);
    EXPECT_EQ(At(overview.BigMap(), 3, 4), kLevel);
    EXPECT_EQ(At(overview.BigMap(), 5, 6), kLevel);
    EXPECT_EQ(At(overview.BigMap(), 100, 100), kLevel);
}

TEST_F(OverviewMapTest, AWallUpAndLeftOfTheCornerFillsTheTenByEightBlockAboveTheMarker) {
    state->GameGrid.at(49, 59) = 3;
    overview.DrawMiniMap(*state);
    overview.Refresh(50, 60);
    const Surface24& box = overview.MiniMap();
    // The box's inner area is 96 x 76 pixels: the copy of 100 x 80 is clipped.
    EXPECT_EQ(box.Width, kMiniMapInnerWidth);
    EXPECT_EQ(box.Height, kMiniMapInnerHeight);
    for (int y = 0; y < kMiniMapInnerHeight; ++y) {
        for (int x = 0; x < kMiniMapInnerWidth; ++x) {
            // The window starts five cells before the corner, at cell (45, 55), so cell (49, 59)
            // covers x from 4 * 10 = 40 to 49 and y from 4 * 8 = 32 to 39.
            const bool wall = x >= 40 && x <= 49 && y >= 32 && y <= 39;
            ASSERT_EQ(At(box, x, y), wall ? kWhite : kLevel) << x << "," << y;
        }
    }
}

TEST_F(OverviewMapTest, TheWindowMovesInWholeCells) {
    state->GameGrid.at(50, 60) = 3;
    overview.DrawMiniMap(*state);
    overview.Refresh(50, 60);
    EXPECT_EQ(At(overview.MiniMap(), 50, 40), kWhite);
    overview.Refresh(51, 61); // one cell on: 10 pixels across, 8 down
    EXPECT_EQ(At(overview.MiniMap(), 50, 40), kLevel);
    EXPECT_EQ(At(overview.MiniMap(), 40, 32), kWhite);
    EXPECT_EQ(At(overview.MiniMap(), 49, 39), kWhite);
}

struct EdgeCase {
    std::int16_t cellX;
    std::int16_t cellY;
    int wallX; // the wall cell next to the edge
    int wallY;
    int pixelX; // where that wall shows, top-left of its block
    int pixelY;
};

// Takes state and overview from the fixture and adds the parameter that TEST_P needs.
class OverviewEdgeTest : public OverviewMapTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(OverviewEdgeTest, BeyondTheGridShowsTheLevelColour) {
    // Every cell of the level is a wall, so whatever is not white lies outside it.
    state->GameGrid.Fill(1);
    overview.DrawMiniMap(*state);
    const EdgeCase c = GetParam();
    overview.Refresh(c.cellX, c.cellY);
    for (int y = 0; y < kMiniMapInnerHeight; ++y) {
        for (int x = 0; x < kMiniMapInnerWidth; ++x) {
            // Works back from a box pixel to the cell it shows. For c.cellX = 2, x = 30 gives 2 -
            // 5 + 3 = 0, the first column of the level, and x = 29 gives -1, outside it.
            const int cellX = c.cellX - 5 + x / 10;
            const int cellY = c.cellY - 5 + y / 8;
            const bool inside = LevelGrid::Contains(cellX, cellY);
            ASSERT_EQ(At(overview.MiniMap(), x, y), inside ? kWhite : kLevel) << x << "," << y;
        }
    }
    // A fixed pixel from the table, which would still fail if the loop's formula and the copy were
    // shifted alike.
    EXPECT_EQ(At(overview.MiniMap(), c.pixelX, c.pixelY), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Corners, OverviewEdgeTest,
                         ::testing::Values(EdgeCase{2, 3, 0, 0, 30, 16},
                                           EdgeCase{198, 199, 200, 200, 70, 48},
                                           EdgeCase{0, 100, 0, 100, 50, 40}));

TEST_F(OverviewMapTest, TheMarkerInvertsTheFourByFourSquareAtItsPlace) {
    state->GameGrid.at(50, 60) = 3; // white under the marker's bottom-right quarter
    overview.DrawMiniMap(*state);
    overview.Refresh(50, 60);
    Surface24 shown;
    overview.Show(shown);
    // Inverting flips each byte: 0x20 becomes 0xDF, and white becomes black.
    const Pixel24 inverseLevel{static_cast<std::uint8_t>(~kLevel.Blue),
                               static_cast<std::uint8_t>(~kLevel.Green),
                               static_cast<std::uint8_t>(~kLevel.Red)};
    const Pixel24 black{0, 0, 0};
    // This area is the marker with a border two pixels wide, so a marker that is too large or out
    // of place fails as well.
    for (int y = 36; y < 44; ++y) {
        for (int x = 46; x < 54; ++x) {
            const bool marker = x >= kMarkerX && x < kMarkerX + kMarkerSide && y >= kMarkerY &&
                                y < kMarkerY + kMarkerSide;
            const bool wall = x >= 50 && y >= 40;
            const Pixel24 beneath = wall ? kWhite : kLevel;
            const Pixel24 inverted = wall ? black : inverseLevel;
            ASSERT_EQ(At(shown, x, y), marker ? inverted : beneath) << x << "," << y;
        }
    }
    // The box itself keeps the map; only what is shown carries the marker.
    EXPECT_EQ(At(overview.MiniMap(), 48, 38), kLevel);
}

TEST_F(OverviewMapTest, TheBackgroundIsTheLevelColourOfTheLastDrawing) {
    overview.DrawMiniMap(*state);
    state->lgMazeColor = 0x00010203;
    // The second drawing must replace the background colour of the first, which Refresh uses where
    // the window covers no cell.
    overview.DrawMiniMap(*state);
    overview.Refresh(-50, -50); // far outside: background only
    EXPECT_EQ(At(overview.MiniMap(), 0, 0), PixelOf(0x00010203));
}

} // namespace
} // namespace corvennel
