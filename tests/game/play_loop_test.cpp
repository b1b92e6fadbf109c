#include "game/play_loop.h"

#include "game/game_pass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvennel {
namespace {

class CountingPasses : public LoopServices {
  public:
    HeldKeys HeldArrowKeys() override {
        ++keyReads;
        return keys;
    }
    void DrawFrame() override { ++frames; }
    void WinLevel() override {
        ++wins;
        onWin();
    }

    HeldKeys keys;
    int keyReads = 0; // one a pass
    int frames = 0;   // one a wake that ran passes
    int wins = 0;
    std::function<void()> onWin = [] {};
};

// A clock whose readings the test sets; it keeps the wake the loop asked for.
class FakeClock : public PassClock {
  public:
    PassTime Now() override { return now; }
    void WakeAt(PassTime due) override {
        ticking = true;
        wakeAt = due;
    }
    void StopWaking() override { ticking = false; }

    PassTime now{};
    bool ticking = false; // a wake is asked for
    PassTime wakeAt{};
};

PassTime Ms(int ms) {
    return std::chrono::milliseconds(ms);
}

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
    FakeClock clock;
    PlayLoop loop{*state, passes, clock};
};

TEST_F(PlayLoopTest, EachTickRunsOnePassWithOneStepOfMovement) {
    EXPECT_TRUE(clock.ticking);
    passes.keys.up = true;
    passes.keys.left = true;
    loop.Tick();
    EXPECT_EQ(passes.frames, 1);
    EXPECT_EQ(passes.wins, 0);
    EXPECT_EQ(state->Heading, 0);
    EXPECT_FLOAT_EQ(state->PlayerX, 6);
    loop.Tick();
    EXPECT_EQ(passes.frames, 2);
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
    EXPECT_EQ(passes.frames, 1);
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_FALSE(clock.ticking);
    loop.Tick();
    EXPECT_EQ(passes.frames, 1);
}

// Writes down what a listener hears, and when the exit's win came.
class RecordingListener : public PassListener {
  public:
    explicit RecordingListener(const CountingPasses& passes) : passes_(passes) {}
    void PassPlayed(const GameState& state, const PassResult& result) override {
        heard.push_back("pass " + std::to_string(state.PassesPlayed) +
                        (result.keys.up ? " up" : "") + (result.exitReached ? " exit" : "") +
                        " wins " + std::to_string(passes_.wins));
    }
    void LoopStarted() override { heard.push_back("started"); }
    void LoopStopped() override { heard.push_back("stopped"); }

    std::vector<std::string> heard;

  private:
    const CountingPasses& passes_;
};

TEST_F(PlayLoopTest, AListenerHearsEveryPassBeforeItsWinAndTheLoopsStartAndStop) {
    RecordingListener listener(passes);
    loop.SetListener(&listener);
    passes.keys.up = true;
    loop.Tick();
    state->ExitX = state->PlayerCellX; // the next pass stands on the exit
    state->ExitY = state->PlayerCellY;
    passes.keys.up = false;
    loop.Tick();
    state->StopFlag = true;
    loop.Tick();
    loop.Start();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"pass 1 up wins 0", "pass 2 exit wins 0",
                                                        "stopped", "started"}));
}

TEST_F(PlayLoopTest, AHeldLoopRunsNoPassUntilReleased) {
    {
        const PlayHold box(loop);
        const PlayHold nestedBox(loop);
        loop.Tick();
        loop.Tick();
        EXPECT_EQ(passes.frames, 0);
    }
    loop.Tick();
    EXPECT_EQ(passes.frames, 1);
}

TEST_F(PlayLoopTest, ATickFromInsideAPassRunsNothing) {
    // The congratulations box runs its own event loop inside the pass, where
    // the clock keeps ticking.
    state->ExitX = 0;
    state->ExitY = 0;
    int nestedFrames = -1;
    passes.onWin = [&] {
        loop.Tick();
        nestedFrames = passes.frames;
        BeginPlay(*state); // the next level starts
    };
    loop.Tick();
    EXPECT_EQ(nestedFrames, 0);
    EXPECT_EQ(passes.frames, 0); // the rest of the won pass is dropped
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
    EXPECT_EQ(passes.frames, 0);
}

// What one wake of the clock does after a start at 0 ms (first pass due at 40 ms).
struct WakeCase {
    std::string name;
    int wakeMs;
    int passes;     // passes played
    int frames;     // frames drawn: one a wake with passes
    int nextWakeMs; // the wake asked for next
};

class PlayLoopWakeTest : public PlayLoopTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(PlayLoopWakeTest, RunsThePassesDueAndDrawsOnceAfterThem) {
    const WakeCase& wake = GetParam();
    clock.now = Ms(wake.wakeMs);
    loop.Wake();
    EXPECT_EQ(state->PassesPlayed, wake.passes);
    EXPECT_EQ(passes.keyReads, wake.passes);
    EXPECT_EQ(passes.frames, wake.frames);
    EXPECT_TRUE(clock.ticking);
    EXPECT_EQ(clock.wakeAt, Ms(wake.nextWakeMs));
}

INSTANTIATE_TEST_SUITE_P(Wakes, PlayLoopWakeTest,
                         ::testing::Values(WakeCase{"OnTime", 40, 1, 1, 80},
                                           WakeCase{"Early", 30, 0, 0, 40},
                                           WakeCase{"LateByOneAndAHalf", 100, 2, 1, 120},
                                           WakeCase{"LateByThree", 160, 4, 1, 200},
                                           WakeCase{"LateByTwenty", 840, 5, 1, 880}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayLoopTest, TheFirstPassFallsDueOneIntervalAfterTheStart) {
    EXPECT_EQ(clock.wakeAt, kPassInterval);
    EXPECT_EQ(kPassInterval * kPassesPerSecond, std::chrono::seconds(1));
}

TEST_F(PlayLoopTest, PassesRunTogetherPlayAsPassesRunOneByOne) {
    // Skipping the frames of a late wake leaves the rules untouched.
    auto alone = std::make_unique<GameState>(*state);
    CountingPasses alonePasses;
    FakeClock aloneClock;
    PlayLoop aloneLoop{*alone, alonePasses, aloneClock};
    aloneLoop.Start();
    for (HeldKeys* keys : {&passes.keys, &alonePasses.keys}) {
        keys->up = true;
        keys->right = true;
    }
    clock.now = Ms(160);
    loop.Wake();
    for (int i = 0; i < 4; ++i) {
        aloneLoop.Tick();
    }
    EXPECT_EQ(state->PassesPlayed, 4);
    EXPECT_EQ(state->PlayerX, alone->PlayerX);
    EXPECT_EQ(state->PlayerY, alone->PlayerY);
    EXPECT_EQ(state->Heading, alone->Heading);
    EXPECT_EQ(state->PassesPlayed, alone->PassesPlayed);
    EXPECT_EQ(passes.frames, 1);
    EXPECT_EQ(alonePasses.frames, 4);
}

TEST_F(PlayLoopTest, TimeHeldIsNotOwed) {
    clock.now = Ms(40);
    loop.Wake();
    {
        const PlayHold box(loop);
        clock.now = Ms(1000);
        loop.Wake(); // the box's own event loop still wakes the loop
        EXPECT_EQ(state->PassesPlayed, 1);
        EXPECT_EQ(clock.wakeAt, Ms(1040));
        clock.now = Ms(3000);
        loop.Wake();
        EXPECT_EQ(loop.LatestPassTime(), Ms(40)); // a frame drawn now stays on that pass
    }
    clock.now = Ms(3040);
    loop.Wake();
    EXPECT_EQ(state->PassesPlayed, 2);
    EXPECT_EQ(loop.LatestPassTime(), Ms(3040));
    EXPECT_EQ(clock.wakeAt, Ms(3080));
}

TEST_F(PlayLoopTest, AStopSetBetweenWakesEndsTheLoopWithoutAnotherPass) {
    clock.now = Ms(40);
    loop.Wake();
    state->StopFlag = true;
    clock.now = Ms(50); // even before the next pass falls due
    loop.Wake();
    EXPECT_EQ(state->PassesPlayed, 1);
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_FALSE(clock.ticking);
    clock.now = Ms(400);
    loop.Wake();
    EXPECT_EQ(state->PassesPlayed, 1);
    EXPECT_FALSE(clock.ticking);
}

TEST_F(PlayLoopTest, AStartAfterAStopBeginsAFreshSchedule) {
    clock.now = Ms(40);
    loop.Wake();
    loop.Stop();
    clock.now = Ms(5000);
    loop.Start();
    EXPECT_EQ(clock.wakeAt, Ms(5040));
    clock.now = Ms(5040);
    loop.Wake();
    EXPECT_EQ(state->PassesPlayed, 2);
}

TEST_F(PlayLoopTest, AWinDropsThePassesStillDueAndTheNextLevelStartsAfresh) {
    // Heading 25 and Up: the player reaches corner (1, 0) on the third pass.
    state->ExitX = 1;
    state->ExitY = 0;
    passes.keys.up = true;
    int passesBeforeWin = -1;
    passes.onWin = [&] {
        passesBeforeWin = static_cast<int>(state->PassesPlayed);
        clock.now = Ms(3000); // the congratulations box stays open a while
        loop.Wake();          // its event loop wakes the loop: nothing runs
        clock.now = Ms(4000);
        state->ExitX = 100;
        BeginPlay(*state); // the next level starts
    };
    clock.now = Ms(200); // five passes due
    loop.Wake();
    EXPECT_EQ(passesBeforeWin, 3);
    EXPECT_EQ(passes.wins, 1);
    EXPECT_EQ(state->PassesPlayed, 0);
    EXPECT_EQ(passes.frames, 0); // the won pass's frame is never shown
    EXPECT_TRUE(loop.IsRunning());
    EXPECT_EQ(clock.wakeAt, Ms(4040));
    clock.now = Ms(4040);
    loop.Wake();
    EXPECT_EQ(state->PassesPlayed, 1);
    EXPECT_EQ(passes.frames, 1);
}

TEST_F(PlayLoopTest, APassRunByHandFallsDueWhenItRuns) {
    clock.now = Ms(25);
    loop.Tick();
    EXPECT_EQ(loop.LatestPassTime(), Ms(25));
    EXPECT_EQ(clock.wakeAt, Ms(40)); // the clock's own schedule stays as it was
}

TEST_F(PlayLoopTest, EachPassKeepsItsPoseAndTheTimeItFellDue) {
    passes.keys.up = true;
    clock.now = Ms(100); // passes due at 40 and 80
    loop.Wake();
    EXPECT_EQ(loop.LatestPassTime(), Ms(80));
    const ViewPose latest = PoseOf(*state);
    const ViewPose halfway = loop.Poses().FramePose(*state, 0.5f);
    EXPECT_TRUE(loop.Poses().Moving(*state));
    EXPECT_LT(halfway.PlayerX, latest.PlayerX);
    EXPECT_GT(halfway.PlayerX, 0);
    const ViewPose atLatest = loop.Poses().FramePose(*state, 1);
    EXPECT_EQ(atLatest.PlayerX, latest.PlayerX);
    EXPECT_EQ(atLatest.PlayerY, latest.PlayerY);
}

} // namespace
} // namespace corvennel
