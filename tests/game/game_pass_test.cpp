#include "game/game_pass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvennel {
namespace {

// Records each reading of the controls.
class RecordingServices : public PassServices {
  public:
    HeldKeys keys;
    std::vector<std::string> calls;

    HeldKeys HeldArrowKeys() override {
        calls.push_back("keys");
        return keys;
    }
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
    RecordingServices services;
};

TEST_F(GamePassTest, APassReadsTheControlsOnceAndMovesThePlayer) {
    services.keys = HeldKeys{.right = true, .up = true};
    const PassResult result = RunPass(*state, services);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"keys"}));
    EXPECT_EQ(state->PlayerCellX, 2);
    EXPECT_EQ(state->PlayerCellY, 3);
    EXPECT_EQ(state->Heading, 50);
    EXPECT_GT(state->PlayerX, 64);
    EXPECT_FALSE(result.exitReached);
}

TEST_F(GamePassTest, TheSidewaysStepComesAfterTheStepForward) {
    // Forward crosses into cell column 4, where a wall at (4, 4) then blocks
    // the step to the right; taken first, the step would have passed by it.
    state->GameGrid.at(4, 4) = 50;
    state->PlayerX = 125;
    state->PlayerY = 125;
    state->Heading = 0;
    services.keys = HeldKeys{.up = true, .strafeRight = true};
    RunPass(*state, services);
    EXPECT_NEAR(state->PlayerX, 131, 1e-3);
    EXPECT_NEAR(state->PlayerY, 125, 1e-3);
}

TEST_F(GamePassTest, APassOnTheExitCornerReachesTheExit) {
    state->ExitX = 2;
    state->ExitY = 3;
    EXPECT_TRUE(RunPass(*state, services).exitReached);
}

TEST_F(GamePassTest, TheExitTestUsesTheNearestCorner) {
    // x = 81 lies in cell 2 but nearest corner 3.
    state->PlayerX = 81;
    state->ExitX = 2;
    state->ExitY = 3;
    EXPECT_FALSE(RunPass(*state, services).exitReached);
    state->ExitX = 3;
    EXPECT_TRUE(RunPass(*state, services).exitReached);
}

TEST_F(GamePassTest, BeginPlayPlacesThePlayerAndClearsTheStop) {
    state->StopFlag = true;
    state->Heading = 300;
    state->PlayerX = 999;
    const std::uint32_t starts = state->LevelStarts;
    BeginPlay(*state);
    EXPECT_FALSE(state->StopFlag);
    EXPECT_EQ(state->Heading, 25);
    EXPECT_EQ(state->PlayerX, 64);
    EXPECT_EQ(state->PlayerY, 96);
    EXPECT_EQ(state->LevelStarts, starts + 1); // frames never blend across a start
}

} // namespace
} // namespace corvennel
