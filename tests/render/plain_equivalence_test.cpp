// The renderer skips from cell to cell and draws only what is shown; the plain
// sample-by-sample renderer is the reference it must match bit for bit.
#include "level/world_units.h"
#include "plain_renderer.h"
#include "render_rig.h"
#include "test_levels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <set>

namespace corvennel {
namespace {

using testing::RenderRig;

struct Pose {
    float x;
    float y;
    float heading;
};

std::string Describe(const Pose& pose) {
    return "pose (" + std::to_string(pose.x) + ", " + std::to_string(pose.y) + ") heading " +
           std::to_string(pose.heading);
}

// Ray fields compared bit for bit, so that -0 and 0 or two NaNs are told apart.
void ExpectSameRayState(const RenderState& a, const RenderState& b, const std::string& where) {
    const float fa[] = {a.RayOffset, a.RayDistance, a.RayX,     a.RayY,
                        a.PrevRayX,  a.PrevRayY,    a.RayCellX, a.RayCellY};
    const float fb[] = {b.RayOffset, b.RayDistance, b.RayX,     b.RayY,
                        b.PrevRayX,  b.PrevRayY,    b.RayCellX, b.RayCellY};
    EXPECT_EQ(std::memcmp(fa, fb, sizeof fa), 0) << where;
}

// Frame columns 0..120 (the last one drawn but never shown), rows 0..79.
bool SameFrameBlock(const Surface24& a, const Surface24& b) {
    const PixelRows ra = SurfacePixelRows(a);
    const PixelRows rb = SurfacePixelRows(b);
    for (int y = 0; y < kFrameHeight; ++y) {
        if (std::memcmp(ra.Row(y), rb.Row(y), kRayCount * 3) != 0) {
            return false;
        }
    }
    return true;
}

bool SameView(const Surface24& a, const Surface24& b) {
    const PixelRows ra = SurfacePixelRows(a);
    const PixelRows rb = SurfacePixelRows(b);
    for (int y = 0; y < kViewHeight; ++y) {
        if (std::memcmp(ra.Row(y), rb.Row(y), kViewWidth * 3) != 0) {
            return false;
        }
    }
    return true;
}

class PlainEquivalence : public ::testing::Test {
  protected:
    // Renders `poses` one after another with both renderers, each keeping its
    // ray state from pose to pose as the game does from pass to pass.
    void RenderBoth(GameState& state, const std::vector<Pose>& poses) {
        PaintBackdrop(fast_.render, state.lgMazeColor);
        PaintBackdrop(plain_.render, state.lgMazeColor);
        for (const Pose& pose : poses) {
            state.PlayerX = pose.x;
            state.PlayerY = pose.y;
            state.Heading = pose.heading;
            const std::string where = Describe(pose);
            CastWalls(fast_.render, PoseOf(state), state.GameGrid, fast_.texture, fast_.frame);
            plain::CastWalls(plain_.render, state, plain_.texture, plain_.frame);
            ASSERT_TRUE(SameFrameBlock(fast_.frame, plain_.frame)) << "wall pass, " << where;
            ExpectSameRayState(fast_.render, plain_.render, "wall pass, " + where);
            CastExitDoor(fast_.render, PoseOf(state), state.GameGrid, fast_.texture, fast_.frame);
            plain::CastExitDoor(plain_.render, state, plain_.texture, plain_.frame);
            ASSERT_TRUE(SameFrameBlock(fast_.frame, plain_.frame)) << "door pass, " << where;
            ExpectSameRayState(fast_.render, plain_.render, "door pass, " + where);
            PresentFrame(fast_.frame, fast_.view);
            plain::PresentFrame(plain_.frame, plain_.view);
            ASSERT_TRUE(SameView(fast_.view, plain_.view)) << "present, " << where;
        }
    }

    RenderRig fast_;
    RenderRig plain_;
};

// Open cells of a level, so that most poses stand where a player can.
std::vector<Pose> RandomPoses(const GameState& state, std::uint32_t seed, int count) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(0.0f, 6432.0f);
    std::vector<Pose> poses;
    while (static_cast<int>(poses.size()) < count) {
        const float x = coordinate(random);
        const float y = coordinate(random);
        const bool open = state.GameGrid.CodeOrFloor(CellHolding(x), CellHolding(y)) <= 0;
        if (!open && random() % 8 != 0) {
            continue;
        }
        // Whole multiples of 5 as the game turns, and any angle at all.
        const float heading = random() % 2 == 0 ? static_cast<float>(5 * (random() % 145))
                                                : static_cast<float>(random() % 720000) / 1000.0f;
        poses.push_back({x, y, heading});
    }
    return poses;
}

TEST_F(PlainEquivalence, RoomsAndCorridors) {
    auto state = testing::RoomsAndCorridors(7);
    RenderBoth(*state, RandomPoses(*state, 1, 150));
    // Inside the rooms themselves, where the walls are near.
    std::vector<Pose> inside;
    for (int i = 0; i < 100; ++i) {
        inside.push_back(
            {70.0f + i * 13.7f, 70.0f + (i % 13) * 9.1f, static_cast<float>(i * 35 % 720)});
    }
    RenderBoth(*state, inside);
}

TEST_F(PlainEquivalence, ScatteredWallsWithOpenAndWalledBorders) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        auto state = testing::ScatteredWalls(seed, static_cast<int>(seed * 5), seed % 2 == 0);
        RenderBoth(*state, RandomPoses(*state, seed + 100, 60));
    }
}

TEST_F(PlainEquivalence, EdgesCornersAndOffTheGrid) {
    auto state = testing::ScatteredWalls(42, 3, false);
    std::vector<Pose> poses;
    const float places[] = {-200.0f, -31.5f, -0.5f, 15.5f, 3200.0f, 6415.5f, 6431.5f, 7000.0f};
    for (float x : places) {
        for (float y : places) {
            for (float heading : {0.0f, 135.0f, 275.0f, 450.0f, 630.0f, -90.0f}) {
                poses.push_back({x, y, heading});
            }
        }
    }
    RenderBoth(*state, poses);
}

TEST_F(PlainEquivalence, PlayersOnGridLinesAndInsideWalls) {
    auto state = testing::ScatteredWalls(9, 30, true);
    std::vector<Pose> poses;
    for (int i = 0; i < 60; ++i) {
        const float x = 32.0f * (3 + i) - 0.5f + (i % 3) * 0.5f;
        const float y = 32.0f * (5 + i % 50) + 31.5f - (i % 4);
        poses.push_back({x, y, static_cast<float>(i * 5)});
        poses.push_back({x, y, static_cast<float>(i * 6) + 0.25f});
    }
    RenderBoth(*state, poses);
}

// Along and almost along the axes, both ways, from the edges that decide a
// cell (31.5 rounds into the next cell, -0.5 into this one, -31.5 out of
// cell 0), and beside the grid's four sides with the border open, where rays
// leave the grid through cell 0 and cell 200.
TEST_F(PlainEquivalence, AxisAlignedRaysFromCellEdgesAndTheGridsSides) {
    auto state = testing::ScatteredWalls(16, 4, false);
    std::vector<Pose> poses;
    const float places[] = {-31.25f, -0.5f, 0.0f, 31.5f, 40.0f, 95.5f, 3199.5f, 6399.5f, 6431.25f};
    for (float x : places) {
        for (float y : places) {
            for (float heading : {0.0f, 1.0f, 179.0f, 180.0f, 360.0f, 361.0f, 540.0f, 719.0f, 90.0f,
                                  630.0f, 0.001f}) {
                poses.push_back({x, y, heading});
            }
        }
    }
    RenderBoth(*state, poses);
}

// Places all round exit cells, near enough for the door pass to see them,
// some of them standing in or right beside an exit.
std::vector<Pose> PosesAround(float cellX, float cellY, std::uint32_t seed, int count) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> offset(-120.0f, 150.0f);
    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i) {
        const float heading = static_cast<float>(random() % 7200) / 10.0f;
        poses.push_back({cellX * 32 + offset(random), cellY * 32 + offset(random), heading});
    }
    return poses;
}

TEST_F(PlainEquivalence, NearExitDoors) {
    auto rooms = testing::RoomsAndCorridors(7);
    RenderBoth(*rooms, PosesAround(rooms->ExitX, rooms->ExitY, 11, 150));
    // Several exit cells side by side and scattered, as a hand-edited level
    // file can hold.
    auto state = testing::ScatteredWalls(5, 12, true);
    std::mt19937 random(77);
    for (int i = 0; i < 12; ++i) {
        state->GameGrid.at(100 + static_cast<int>(random() % 6),
                           100 + static_cast<int>(random() % 6)) = kExitDoorCode;
    }
    state->GameGrid.at(60, 60) = kExitDoorCode;
    state->GameGrid.at(62, 60) = kExitDoorCode;
    RenderBoth(*state, PosesAround(102, 102, 12, 150));
    RenderBoth(*state, PosesAround(61, 60, 13, 150));
}

TEST_F(PlainEquivalence, FarAwayAndNonsensePoses) {
    auto state = testing::ScatteredWalls(3, 10, false);
    RenderBoth(*state, {{1e9f, 5.0f, 0.0f},
                        {-1e20f, 3e20f, 90.0f},
                        {100.0f, 100.0f, 1e7f},
                        {std::numeric_limits<float>::infinity(), 0.0f, 10.0f},
                        {3000.0f, 3000.0f, -12345.5f}});
}

// A step of play can end up to two units inside a wall: the view is cast
// from just outside it and shows the maze, not the bare backdrop.
TEST_F(PlainEquivalence, ViewpointsInsideWallCells) {
    auto state = testing::OpenLevel();
    LevelGrid& grid = state->GameGrid;
    for (int i = 0; i < kGridSize; ++i) { // a walled border
        grid.at(0, i) = grid.at(200, i) = grid.at(i, 0) = grid.at(i, 200) = 7;
    }
    grid.at(50, 50) = 3;                    // a pillar
    grid.at(80, 80) = grid.at(81, 80) = 12; // a wall beside the exit door
    grid.at(80, 81) = 12;
    grid.at(82, 80) = kExitDoorCode;
    // Each heading looks back at the wall the pose stands in.
    struct InsideWall {
        const char* where;
        Pose pose;
    };
    const InsideWall poses[] = {
        {"past the low x face", {1601.5f, 1615.0f, 0.0f}},
        {"past the high x face", {1630.0f, 1615.0f, 360.0f}},
        {"past the low y face", {1615.0f, 1601.0f, 180.0f}},
        {"past the high y face", {1615.0f, 1630.5f, 540.0f}},
        {"past the high y face, looking along it", {1615.0f, 1630.5f, 400.0f}},
        {"in the inner corner of an L", {2590.0f, 2590.0f, 450.0f}},
        {"next to the exit door", {2622.0f, 2575.0f, 270.0f}},
        {"next to the exit door, looking away", {2622.0f, 2575.0f, 360.0f}},
        {"in the border at the grid's low edge", {1000.0f, 30.0f, 540.0f}},
        {"in the border at the grid's high corner", {6402.0f, 6402.0f, 90.0f}},
    };
    for (const InsideWall& inside : poses) {
        SCOPED_TRACE(inside.where);
        RenderBoth(*state, {inside.pose});
        std::set<std::uint32_t> colours;
        const PixelRows frame = SurfacePixelRows(fast_.frame);
        for (int y = 0; y < kFrameHeight; ++y) {
            for (int x = 0; x < kFrameWidth; ++x) {
                std::uint32_t colour = 0;
                std::memcpy(&colour, frame.Row(y) + x * kBytesPerPixel, kBytesPerPixel);
                colours.insert(colour);
            }
        }
        EXPECT_GT(colours.size(), 2u) << "only the backdrop is drawn";
    }
}

} // namespace
} // namespace corvennel
