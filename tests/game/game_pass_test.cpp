#include "game/game_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvennel {
namespace {

// Records each call of a pass, with the player's cell corner where it matters.
class RecordingServices : public PassServices {
  public:
    explicit RecordingServices(GameState& state) : state_(state) {}

    HeldKeys keys;
    std::vector<std::string> calls;
    std::function<void()> onWin = [] {};
    std::function<void()> onEvents = [] {};

    HeldKeys HeldArrowKeys() override {
        calls.push_back("keys");
        return keys;
    }
    void Render() override { calls.push_back("render"); }
    void UpdateOverview() override {
        calls.push_back("overview " + std::to_string(state_.PlayerCellX) + "," +
                        std::to_string(state_.PlayerCellY));
    }
    void WinLevel() override {
        calls.push_back("win");
        onWin();
    }
    void Present() override { calls.push_back("present"); }
    void HandleEvents() override {
        calls.push_back("events");
        onEvents();
    }

  private:
    GameState& state_;
};

class GamePassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state->EntranceX = 2;
        state->EntranceY = 3;
        state->ExitX = 10;
        state->ExitY = 10;
        BeginPlay(*state);
    }
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    RecordingServices services{*state};
};

TEST_F(GamePassTest, APassRunsItsStepsInOrder) {
    services.keys = HeldKeys{.right = true, .up = true};
    const PassResult result = RunPass(*state, services);
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"keys", "render", "overview 2,3", "present", "events"}));
    EXPECT_EQ(state->Heading, 50);
    EXPECT_GT(state->PlayerX, 64);
    EXPECT_FALSE(result.exitReached);
    EXPECT_FALSE(result.abandoned);
}

TEST_F(GamePassTest, TheExitTestUsesTheNearestCorner) {
    state->ExitX = 2;
    state->ExitY = 3;
    const PassResult result = RunPass(*state, services);
    EXPECT_TRUE(result.exitReached);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"keys", "render", "overview 2,3", "win",
                                                        "present", "events"}));
}

TEST_F(GamePassTest, ALevelChangeInsideWinLevelAbandonsThePass) {
    state->ExitX = 2;
    state->ExitY = 3;
    services.onWin = [this] { BeginPlay(*state); };
    const PassResult result = RunPass(*state, services);
    EXPECT_TRUE(result.abandoned);
    EXPECT_EQ(services.calls.back(), "win") << "the old level's frame is not shown again";
}

TEST_F(GamePassTest, AStopInsideWinLevelAbandonsThePass) {
    state->ExitX = 2;
    state->ExitY = 3;
    services.onWin = [this] { state->StopFlag = true; };
    EXPECT_TRUE(RunPass(*state, services).abandoned);
    EXPECT_EQ(services.calls.back(), "win");
}

TEST_F(GamePassTest, BeginPlayPlacesThePlayerAndClearsTheStop) {
    state->StopFlag = true;
    state->Heading = 300;
    state->PlayerX = 999;
    const auto starts = state->PlayStarts;
    BeginPlay(*state);
    EXPECT_FALSE(state->StopFlag);
    EXPECT_EQ(state->Heading, 25);
    EXPECT_EQ(state->PlayerX, 64);
    EXPECT_EQ(state->PlayerY, 96);
    EXPECT_EQ(state->PlayStarts, starts + 1);
}

} // namespace
} // namespace corvennel
