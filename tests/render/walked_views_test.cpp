// Players walk into walls all the time, and a step can end a little inside
// one. Wherever a walk over the shipped levels ends, the view must still
// show the maze: a frame of the bare backdrop means every ray missed.
#include "game/game_pass.h"
#include "game/load_level.h"
#include "game/movement.h"
#include "game/silent_pass_services.h"
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace corvennel {
namespace {

// Fewer colours than this is a wall face too close to show its texture.
constexpr std::size_t kFewestColours = 8;
constexpr int kWalksPerLevel = 25;
constexpr int kRunsPerWalk = 24;

// A run of one key set: long runs forward and back press the player into
// walls, short turns change the angle at which the next run meets one.
HeldKeys RandomKeys(std::mt19937& random) {
    HeldKeys keys;
    switch (random() % 6) {
    case 0: keys.left = true; break;
    case 1: keys.right = true; break;
    case 2: keys.down = true; break;
    case 3: keys.up = keys.left = true; break;
    default: keys.up = true; break;
    }
    return keys;
}

// Plays `runs` random key runs from the entrance, stopping at the exit.
void WalkAtRandom(GameState& state, std::uint32_t seed) {
    std::mt19937 random(seed);
    BeginPlay(state);
    UpdatePlayerCell(state);
    SilentPassServices services;
    for (int run = 0; run < kRunsPerWalk; ++run) {
        services.keys = RandomKeys(random);
        const int passes = 1 + static_cast<int>(random() % (services.keys.up ? 80 : 30));
        for (int i = 0; i < passes; ++i) {
            if (RunPass(state, services).exitReached) {
                return;
            }
        }
    }
}

std::size_t ColoursIn(const Surface24& view) {
    const PixelRows rows = SurfacePixelRows(view);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            std::uint32_t colour = 0;
            std::memcpy(&colour, rows.Row(y) + x * kBytesPerPixel, kBytesPerPixel);
            colours.insert(colour);
        }
    }
    return colours.size();
}

bool SameView(const Surface24& a, const Surface24& b) {
    const PixelRows ra = SurfacePixelRows(a);
    const PixelRows rb = SurfacePixelRows(b);
    for (int y = 0; y < kViewHeight; ++y) {
        if (std::memcmp(ra.Row(y), rb.Row(y), kViewWidth * kBytesPerPixel) != 0) {
            return false;
        }
    }
    return true;
}

class WalkedViews : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCosineTable(render_);
        BuildColumnTables(render_);
        SurfaceLoadBmp(texture_, std::string(CORVENNEL_BIN_DIR) + "/textures.bmp", 0, 0);
        ASSERT_TRUE(SurfaceIsValid(texture_));
        SurfaceCreate(frame_, kFrameSurfaceWidth, kFrameSurfaceHeight);
        SurfaceCreate(view_, kViewWidth, kViewHeight);
        SurfaceCreate(backdrop_, kViewWidth, kViewHeight);
    }

    // Starts drawing a level: the bare backdrop, for comparison, in backdrop_.
    void Begin(const GameState& state) {
        PaintBackdrop(render_, state.lgMazeColor);
        CopyBackdrop(render_, frame_);
        PresentFrame(frame_, backdrop_);
    }

    const Surface24& Draw(const ViewPose& pose, const GameState& state) {
        CastWalls(render_, pose, state.GameGrid, texture_, frame_);
        CastExitDoor(render_, pose, state.GameGrid, texture_, frame_);
        PresentFrame(frame_, view_);
        return view_;
    }

    RenderState render_;
    Surface24 texture_;
    Surface24 frame_;
    Surface24 view_;
    Surface24 backdrop_;
};

// A walk that ends inside a wall shows that wall's textured face, never the
// bare backdrop. One that ends beside a wall keeps its classic picture, which
// may be a single magnified texel when the face is a unit or two away; it
// still shows the wall.
TEST_F(WalkedViews, EveryWalkOverTheShippedLevelsEndsInAViewOfTheMaze) {
    int insideWalls = 0;
    for (int level = 1; level <= 10; ++level) {
        const std::string file =
            std::string(CORVENNEL_BIN_DIR) + "/maze" + std::to_string(level) + ".lvgrd";
        auto state = std::make_unique<GameState>();
        ASSERT_TRUE(LoadLevelFile(*state, file)) << file;
        Begin(*state);
        for (int walk = 0; walk < kWalksPerLevel; ++walk) {
            WalkAtRandom(*state, static_cast<std::uint32_t>(level * 1000 + walk));
            const ViewPose pose = PoseOf(*state);
            const bool inside = IsGameWall(
                state->GameGrid.CodeOrFloor(CellHolding(pose.PlayerX), CellHolding(pose.PlayerY)));
            const Surface24& view = Draw(pose, *state);
            const std::string where =
                "maze" + std::to_string(level) + " walk " + std::to_string(walk) + " ends " +
                (inside ? "inside a wall" : "on the floor") +
                " at x=" + std::to_string(pose.PlayerX) + " y=" + std::to_string(pose.PlayerY) +
                " heading=" + std::to_string(pose.Heading);
            EXPECT_FALSE(SameView(view, backdrop_)) << where;
            if (inside) {
                EXPECT_GE(ColoursIn(view), kFewestColours) << where;
                ++insideWalls;
            }
        }
    }
    // The walks must really end inside walls now and then, or they prove nothing.
    EXPECT_GE(insideWalls, kWalksPerLevel);
}

} // namespace
} // namespace corvennel
