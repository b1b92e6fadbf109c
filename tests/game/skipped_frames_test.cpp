// A late wake runs the passes it missed and draws only the last of them. The
// renderer carries its ray state from frame to frame, so the view a late wake
// shows must still be the one shown when every pass draws.
#include "game/game_pass.h"
#include "game/load_level.h"
#include "game/play_loop.h"
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace corvennel {
namespace {

constexpr int kPassesAWake = 3;
constexpr int kRunsPerWalk = 12;
constexpr int kWakesPerRun = 10;

// Draws each frame asked for into its own frame, as the window does.
class DrawingPasses : public LoopServices {
  public:
    DrawingPasses(const GameState& state, const Surface24& texture)
        : state_(state), texture_(texture) {
        BuildCosineTable(render_);
        BuildColumnTables(render_);
        PaintBackdrop(render_, state.lgMazeColor);
        SurfaceCreate(frame, kFrameSurfaceWidth, kFrameSurfaceHeight);
    }
    HeldKeys HeldArrowKeys() override { return keys; }
    void DrawFrame() override {
        CastWalls(render_, PoseOf(state_), state_.GameGrid, texture_, frame);
        CastExitDoor(render_, PoseOf(state_), state_.GameGrid, texture_, frame);
    }
    void WinLevel() override {}

    HeldKeys keys;
    Surface24 frame;

  private:
    const GameState& state_;
    const Surface24& texture_;
    RenderState render_;
};

// A clock the test moves on by hand.
class HandClock : public PassClock {
  public:
    PassTime Now() override { return now; }
    void WakeAt(PassTime) override {}
    void StopWaking() override {}
    PassTime now{};
};

// Whether two frames show the same view. Only the view counts: the last
// ray's column lies beyond the frame block, where a slice drawn stays until
// another covers it, and is never shown.
bool SameView(const Surface24& frameA, const Surface24& frameB) {
    Surface24 viewA;
    Surface24 viewB;
    SurfaceCreate(viewA, kViewWidth, kViewHeight);
    SurfaceCreate(viewB, kViewWidth, kViewHeight);
    PresentFrame(frameA, viewA);
    PresentFrame(frameB, viewB);
    const PixelRows a = SurfacePixelRows(viewA);
    const PixelRows b = SurfacePixelRows(viewB);
    for (int y = 0; y < kViewHeight; ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), kViewWidth * kBytesPerPixel) != 0) {
            return false;
        }
    }
    return true;
}

// Random runs of keys that often press the player into walls, where the
// frame's first samples fall inside a wall and the carried ray state is read.
HeldKeys RandomKeys(std::mt19937& random) {
    HeldKeys keys;
    switch (random() % 5) {
    case 0: keys.left = true; break;
    case 1: keys.right = true; break;
    case 2: keys.up = keys.left = true; break;
    default: keys.up = true; break;
    }
    return keys;
}

// One player walked twice: by a loop that wakes late, three passes due each
// time, and by one that runs and draws every pass.
class SkippedFramesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SurfaceLoadBmp(texture_, std::string(CORVENNEL_BIN_DIR) + "/textures.bmp", 0, 0);
        ASSERT_TRUE(SurfaceIsValid(texture_));
    }
    void Load(GameState& state, int level) {
        const std::string file =
            std::string(CORVENNEL_BIN_DIR) + "/maze" + std::to_string(level) + ".lvgrd";
        ASSERT_TRUE(LoadLevelFile(state, file)) << file;
        state.ExitX = -1000; // the walk never ends at the exit
        BeginPlay(state);
    }
    Surface24 texture_;
};

TEST_F(SkippedFramesTest, ALateWakeShowsTheViewEveryPassWouldHaveShown) {
    int framesInsideWalls = 0;
    for (int level = 1; level <= 2; ++level) {
        auto late = std::make_unique<GameState>();
        auto everyPass = std::make_unique<GameState>();
        Load(*late, level);
        Load(*everyPass, level);
        DrawingPasses lateFrames(*late, texture_);
        DrawingPasses everyFrame(*everyPass, texture_);
        HandClock lateClock;
        HandClock everyClock;
        PlayLoop lateLoop(*late, lateFrames, lateClock);
        PlayLoop everyLoop(*everyPass, everyFrame, everyClock);
        lateLoop.Start();
        everyLoop.Start();
        std::mt19937 random(static_cast<std::uint32_t>(level));
        for (int run = 0; run < kRunsPerWalk; ++run) {
            lateFrames.keys = everyFrame.keys = RandomKeys(random);
            for (int wake = 0; wake < kWakesPerRun; ++wake) {
                lateClock.now += kPassInterval * kPassesAWake;
                lateLoop.Wake();
                for (int pass = 0; pass < kPassesAWake; ++pass) {
                    everyLoop.Tick();
                }
                ASSERT_EQ(late->PassesPlayed, everyPass->PassesPlayed);
                ASSERT_EQ(late->PlayerX, everyPass->PlayerX);
                ASSERT_EQ(late->PlayerY, everyPass->PlayerY);
                ASSERT_EQ(late->Heading, everyPass->Heading);
                ASSERT_TRUE(SameView(lateFrames.frame, everyFrame.frame))
                    << "maze" << level << " pass " << late->PassesPlayed;
                framesInsideWalls += IsGameWall(late->GameGrid.CodeOrFloor(
                    CellHolding(late->PlayerX), CellHolding(late->PlayerY)));
            }
        }
    }
    // The walks must stand inside walls now and then, or they prove nothing.
    EXPECT_GT(framesInsideWalls, 0);
}

} // namespace
} // namespace corvennel
