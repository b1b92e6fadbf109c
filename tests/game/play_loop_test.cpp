#include "game/play_loop.h"

#include "game/game_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace corvennel {
namespace {

class CountingPasses : public LoopServices {
  public:
    HeldKeys HeldArrowKeys() override { return keys; }
    void Render() override {}
    void UpdateOverview() override {}
    void WinLevel() override {
        ++wins;
        onWin();
    }
    void Present() override { ++presents; }

    HeldKeys keys;
    int presents = 0;
    int wins = 0;
    std::function<void()> onWin = [] {};
};

class SwitchClock : public PassClock {
  public:
    void StartTicking() override { ticking = true; }
    void StopTicking() override { ticking = false; }
    bool ticking = false;
};

class PlayLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state->ExitX = 100;
        state->ExitY = 100;
        BeginPlay(*state);
        loop.Start();
    }
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    CountingPasses passes;
    SwitchClock clock;
    PlayLoop loop{*state, passes, clock};
};

TEST_F(PlayLoopTest, EachTickRunsOnePassWithOneStepOfMovement) {
    EXPECT_TRUE(clock.ticking);
    passes.keys.up = true;
    passes.keys.left = true;
    loop.Tick();
    EXPECT_EQ(passes.presents, 1);
    EXPECT_EQ(passes.wins, 0);
    EXPECT_EQ(state->Heading, 0);
    EXPECT_FLOAT_EQ(state->PlayerX, 6);
    loop.Tick();
    EXPECT_EQ(passes.presents, 2);
    EXPECT_EQ(state->Heading, 695);
}

TEST_F(PlayLoopTest, StartingARunningLoopStartsNoSecondClock) {
    clock.ticking = false;
    loop.Start();
    EXPECT_FALSE(clock.ticking);
}

TEST_F(PlayLoopTest, AStopSetBetweenPassesEndsTheLoopWithoutAnotherFrame) {
    loop.Tick();
    state->StopFlag = true; // Escape, handled between passes
    loop.Tick();
    EXPECT_EQ(passes.presents, 1);
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_FALSE(clock.ticking);
    loop.Tick();
    EXPECT_EQ(passes.presents, 1);
}

TEST_F(PlayLoopTest, AHeldLoopRunsNoPassUntilReleased) {
    {
        const PlayHold box(loop);
        const PlayHold nestedBox(loop);
        loop.Tick();
        loop.Tick();
        EXPECT_EQ(passes.presents, 0);
    }
    loop.Tick();
    EXPECT_EQ(passes.presents, 1);
}

TEST_F(PlayLoopTest, ATickFromInsideAPassRunsNothing) {
    // The congratulations box runs its own event loop inside the pass, where
    // the clock keeps ticking.
    state->ExitX = 0;
    state->ExitY = 0;
    int nestedPresents = -1;
    passes.onWin = [&] {
        loop.Tick();
        nestedPresents = passes.presents;
        BeginPlay(*state); // the next level starts
    };
    loop.Tick();
    EXPECT_EQ(nestedPresents, 0);
    EXPECT_EQ(passes.presents, 0); // the rest of the won pass is dropped
    EXPECT_EQ(passes.wins, 1);
    EXPECT_TRUE(loop.IsRunning());
}

TEST_F(PlayLoopTest, AFailureInsideAPassEndsTheLoopAfterIt) {
    state->ExitX = 0;
    state->ExitY = 0;
    passes.onWin = [&] { state->StopFlag = true; };
    loop.Tick();
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_FALSE(clock.ticking);
    EXPECT_EQ(passes.presents, 0);
}

} // namespace
} // namespace corvennel
