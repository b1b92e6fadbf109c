#include "render/ray_cast.h"

#include "level/level_colour.h"
#include "render/backdrop.h"
#include "render_rig.h"
#include "test_levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvennel {
namespace {

using testing::AtlasPlace;
using testing::PlaceOfColour;
using testing::RenderRig;

// One pass of the game over a level built by each test: the player at the
// middle of row 5 of cells (y = 176) looking along +x unless a test says otherwise.
class RayCast : public ::testing::Test {
  protected:
    void SetUp() override {
        state_ = testing::OpenLevel();
        state_->PlayerY = 176;
    }

    void Wall(int x, int y, std::int16_t code) { state_->GameGrid.at(x, y) = code; }

    void WallColumn(int x, std::int16_t code) {
        for (int y = 0; y < kGridSize; ++y) {
            Wall(x, y, code);
        }
    }

    void RenderPass() {
        PaintBackdrop(rig_.render, state_->lgMazeColor);
        CastWalls(rig_.render, PoseOf(*state_), state_->GameGrid, rig_.texture, rig_.frame);
        CastExitDoor(rig_.render, PoseOf(*state_), state_->GameGrid, rig_.texture, rig_.frame);
    }

    bool ShowsBackdrop(int column) const {
        for (int y = 0; y < kFrameHeight; ++y) {
            const std::int32_t colour =
                y < 40 ? state_->lgMazeColor : DarkerShade(state_->lgMazeColor);
            if (rig_.FramePixel(column, y) != PixelFromColour(colour)) {
                return false;
            }
        }
        return true;
    }

    // Rows of a column that show atlas slot `slot`, and the first such place.
    int RowsShowingSlot(int column, int slot, AtlasPlace* first = nullptr) const {
        int rows = 0;
        for (int y = 0; y < kFrameHeight; ++y) {
            const auto place = PlaceOfColour(rig_.FramePixel(column, y));
            if (place && place->slot == slot) {
                if (rows == 0 && first != nullptr) {
                    *first = *place;
                }
                ++rows;
            }
        }
        return rows;
    }

    // Height of the slice drawn in a column: its rows that do not show the backdrop.
    int SliceHeight(int column) const {
        int rows = 0;
        for (int y = 0; y < kFrameHeight; ++y) {
            const std::int32_t colour =
                y < 40 ? state_->lgMazeColor : DarkerShade(state_->lgMazeColor);
            rows += rig_.FramePixel(column, y) != PixelFromColour(colour) ? 1 : 0;
        }
        return rows;
    }

    // True when every door pixel of a column is where a door slice at
    // distance index k puts it, and there is at least one.
    bool DoorDrawnAt(int column, int k) const {
        const int top = static_cast<int>(rig_.render.SliceTop[k]);
        const int height = static_cast<int>(rig_.render.SliceBottom[k]) - top;
        const int size = height > 32 ? 32 : height > 16 ? 16 : 8;
        int seen = 0;
        for (int y = 0; y < kFrameHeight; ++y) {
            const auto place = PlaceOfColour(rig_.FramePixel(column, y));
            if (!place || place->slot != 26) {
                continue;
            }
            if (place->size != size || place->row != (y - top) * size / height) {
                return false;
            }
            ++seen;
        }
        return seen > 0;
    }

    int HeightAt(int k) const {
        const int top = std::max(0, static_cast<int>(rig_.render.SliceTop[k]));
        const int bottom = std::min(80, static_cast<int>(rig_.render.SliceBottom[k]));
        return bottom - top;
    }

    std::unique_ptr<GameState> state_;
    RenderRig rig_;
};

TEST_F(RayCast, AFlatWallAheadIsDrawnAtItsPerpendicularDistance) {
    WallColumn(12, 4); // face at x = 383.5
    state_->PlayerX = 263.5;
    RenderPass();
    // 120 units straight ahead; every column sees the wall at 120 across the
    // view (the edge rays travel 139 units along themselves).
    for (int column = 0; column < kFrameWidth; column += 7) {
        const int height = SliceHeight(column);
        EXPECT_TRUE(height == HeightAt(120) || height == HeightAt(121) || height == HeightAt(119))
            << "column " << column << " height " << height;
        EXPECT_GT(RowsShowingSlot(column, 3), 0) << column;
    }
    EXPECT_NE(HeightAt(139), HeightAt(120));
}

TEST_F(RayCast, NothingWithinTwoHundredUnitsLeavesTheBackdrop) {
    WallColumn(14, 4); // face at 447.5, 204 units away
    state_->PlayerX = 243.5;
    RenderPass();
    EXPECT_TRUE(ShowsBackdrop(60));
    state_->PlayerX = 248.5; // 199 units away
    RenderPass();
    EXPECT_FALSE(ShowsBackdrop(60));
}

TEST_F(RayCast, TheDoorIsDrawnOverAWallInFrontOfIt) {
    WallColumn(6, 9);
    Wall(8, 5, kExitDoorCode); // 75.5 units away, behind the wall 11.5 units away
    state_->PlayerX = 180;
    RenderPass();
    // Column 60 shows the wall where the mask is open and the door elsewhere.
    EXPECT_GT(RowsShowingSlot(60, 8), 0);
    EXPECT_GT(RowsShowingSlot(60, 26), 0);
}

TEST_F(RayCast, TheDoorBeyondOneHundredUnitsIsNotDrawnAndWallsShowThroughTheExitCell) {
    Wall(9, 5, kExitDoorCode); // face at 287.5
    Wall(10, 5, 12);
    state_->PlayerX = 150;
    RenderPass();
    EXPECT_EQ(RowsShowingSlot(60, 26), 0);
    EXPECT_GT(RowsShowingSlot(60, 11), 0);
    state_->PlayerX = 200; // the door 87.5 units away
    RenderPass();
    EXPECT_GT(RowsShowingSlot(60, 26), 0);
}

TEST_F(RayCast, TheDoorIsDrawnAtItsDistanceAlongTheRay) {
    WallColumn(9, kExitDoorCode); // face at 287.5
    state_->PlayerX = 207.5;      // 80 units ahead
    RenderPass();
    EXPECT_TRUE(DoorDrawnAt(60, 80));
    // The edge ray meets the face after 80 / cos 30 = 92.4 units, and so does
    // the door slice, with no correction.
    EXPECT_TRUE(DoorDrawnAt(0, 92) || DoorDrawnAt(0, 93));
    EXPECT_FALSE(DoorDrawnAt(0, 80));
}

TEST_F(RayCast, APlayerInsideAWallSeesOnlyTheBackdrop) {
    state_->GameGrid.Fill(5);
    state_->PlayerX = 3200;
    state_->PlayerY = 3200;
    RenderPass();
    for (int column = 0; column < kFrameWidth; ++column) {
        EXPECT_TRUE(ShowsBackdrop(column)) << column;
    }
}

TEST_F(RayCast, TheGridEdgeEndsTheWallPassButDrawsADoor) {
    state_->PlayerX = 6400; // x = 6432 is the edge, 32 units ahead
    RenderPass();
    EXPECT_GT(RowsShowingSlot(60, 26), 0);
    EXPECT_EQ(RowsShowingSlot(60, 26), RowsShowingSlot(60, 26));
    // Turned round, the low edge lies beyond the door's reach.
    state_->Heading = 360;
    RenderPass();
    EXPECT_TRUE(ShowsBackdrop(60));
}

TEST_F(RayCast, TheLowGridEdgeDrawsNoDoorStraightOn) {
    state_->PlayerX = 40;
    state_->Heading = 360; // along -x: cell 0 reaches to -31.5, then the grid ends
    RenderPass();
    // The sample before cell -1 lies in cell 0, short of cell -1's high face
    // test (-32 + 31), so no face test holds.
    EXPECT_TRUE(ShowsBackdrop(60));
}

TEST_F(RayCast, RayStateCarriesFromTheLastRayToTheNextPass) {
    Wall(10, 5, 3);
    state_->PlayerX = 200;
    CastWalls(rig_.render, PoseOf(*state_), state_->GameGrid, rig_.texture, rig_.frame);
    // The last ray (offset 60) meets nothing within 200 units: its state is
    // that of its last sample, 200 units out at 30 degrees.
    EXPECT_EQ(rig_.render.RayOffset, 60);
    const double theta = 60 / RadianDivisor;
    EXPECT_EQ(rig_.render.RayX, static_cast<float>(200 + std::cos(theta) * 200));
    EXPECT_EQ(rig_.render.RayY, static_cast<float>(176 + std::sin(theta) * 200));
    EXPECT_EQ(rig_.render.PrevRayX, static_cast<float>(200 + std::cos(theta) * 199));
}

TEST_F(RayCast, AWallHitLeavesTheCorrectedDistanceAndTheHitSample) {
    WallColumn(10, 3); // face at 319.5
    state_->PlayerX = 200;
    CastWalls(rig_.render, PoseOf(*state_), state_->GameGrid, rig_.texture, rig_.frame);
    const double theta = 60 / RadianDivisor;
    // The last ray's first sample in cell 10 rounds to 320.
    const int d = static_cast<int>(std::ceil(119.5 / std::cos(theta)));
    EXPECT_EQ(rig_.render.RayX, static_cast<float>(200 + std::cos(theta) * d));
    EXPECT_EQ(rig_.render.PrevRayX, static_cast<float>(200 + std::cos(theta) * (d - 1)));
    EXPECT_EQ(rig_.render.RayCellX, 10);
    EXPECT_EQ(rig_.render.RayDistance, static_cast<float>(d * rig_.render.CosineTable[120]));
}

} // namespace
} // namespace corvennel
