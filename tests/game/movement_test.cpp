/*
 * Checks how held keys change the player's heading and position, and which grid cells stop a step.
 * A heading counts 720 units to the full circle, so 90 is 45 degrees, 0 looks along +x and 180
 * along +y; a cell is 32 units wide. TurnPlayer changes the heading, MovePlayer steps along it and
 * StrafePlayer steps a quarter turn off it, with each axis blocked by walls on its own.
 * UpdatePlayerCell and PlacePlayerAtEntrance convert between positions and cell corners.
 */
#include "game/movement.h"

#include "level/world_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace corvennel {
namespace {

constexpr HeldKeys kLeft{.left = true};
constexpr HeldKeys kRight{.right = true};
constexpr HeldKeys kUp{.up = true};
constexpr HeldKeys kDown{.down = true};

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{2.5, 2},   {3.5, 4},  {-0.5, 0},
                                               {-1.5, -2}, {0.49, 0}, {-2.51, -3}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    }
}

// 31.4 rounds to 31, and 31 / 32 truncates to cell 0, while 31.5 rounds to 32 and already belongs
// to cell 1. Truncation goes toward zero, so -31.4 is in cell 0 too. 6432 / 32 = 201 is the first
// index past the grid.
TEST(Rounding, TheCellHoldingACoordinateRoundsThenTruncates) {
    const std::pair<double, std::int64_t> cases[] = {
        {0, 0},   {16.5, 0},  {31.4, 0},   {31.5, 1}, {32, 1},   {63.49, 1},
        {-10, 0}, {-31.4, 0}, {-31.5, -1}, {-32, -1}, {-64, -2}, {6432, 201}};
    for (const auto& [c, cell] : cases) {
        EXPECT_EQ(CellHolding(c), cell) << c;
    }
    // Coordinates far too large for a cell index must still come out off the grid, not wrap round
    // to a cell inside it.
    EXPECT_FALSE(LevelGrid::Contains(CellHolding(3.0e38), 0));
    EXPECT_FALSE(LevelGrid::Contains(CellHolding(-3.0e38), 0));
}

struct TurnCase {
    float from;
    HeldKeys keys;
    float to;
};

TEST(TurnPlayer, WrapsDifferentlyToTheLeftAndToTheRight) {
    // A key turns by 25. Going left, 25 - 25 stays 0 and 0 - 25 becomes 695; going right, 695 + 25
    // stays 720 but 700 + 25 becomes 5, so 0 and 720 both occur. The mouse may turn by more than a
    // circle: 10 - 1450 = -1440 comes back to 0.
    const TurnCase cases[] = {
        {25, kLeft, 0},
        {0, kLeft, 695},
        {700, kRight, 5},
        {695, kRight, 720},
        {720, kRight, 25},
        {720, kLeft, 695},
        {25, HeldKeys{.left = true, .right = true}, 0}, // Left wins
        {25, kUp, 25},
        {25, HeldKeys{.mouseTurn = 3}, 28},
        {2, HeldKeys{.mouseTurn = -3}, 719},
        {718, HeldKeys{.mouseTurn = 5}, 3},
        {25, HeldKeys{.left = true, .mouseTurn = 7}, 7}, // the key's step, then the mouse's
        {10, HeldKeys{.mouseTurn = -1450}, 0},
    };
    for (const auto& c : cases) {
        GameState state;
        state.Heading = c.from;
        TurnPlayer(state, c.keys);
        EXPECT_EQ(state.Heading, c.to) << "from " << c.from;
    }
}

class MovePlayerTest : public ::testing::Test {
  protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
};

TEST_F(MovePlayerTest, StepsSixUnitsWithExactFloatResults) {
    state->PlayerX = 32;
    state->PlayerY = 32;
    state->Heading = 25;
    // Heading 25 is 12.5 degrees, so x gains 6 * cos = 5.858 and y gains 6 * sin = 1.299. The
    // comparison is exact, so a change in the order or precision of the arithmetic can fail it.
    MovePlayer(*state, kUp);
    EXPECT_EQ(state->PlayerX, 37.8577766f);
    EXPECT_EQ(state->PlayerY, 33.2986374f);

    state->PlayerX = 32;
    state->PlayerY = 32;
    state->Heading = 695;
    MovePlayer(*state, kDown);
    EXPECT_EQ(state->PlayerX, 26.1422234f);
    EXPECT_EQ(state->PlayerY, 33.2986374f);
}

TEST_F(MovePlayerTest, UpWinsOverDownAndNoKeyStaysPut) {
    state->PlayerX = 100;
    state->PlayerY = 100;
    MovePlayer(*state, HeldKeys{.up = true, .down = true});
    EXPECT_EQ(state->PlayerX, 106);
    MovePlayer(*state, HeldKeys{.left = true, .right = true});
    EXPECT_EQ(state->PlayerX, 106);
    EXPECT_EQ(state->PlayerY, 100);
}

TEST_F(MovePlayerTest, AStepCanEndInsideAWallAndTheNextProbeBlocks) {
    // The probe looks 4 units ahead but the step covers 6, so from 27 the step lands on 33, past
    // the wall's edge at 32.
    state->GameGrid.at(1, 0) = 2;
    state->PlayerX = 27;
    state->PlayerY = 10;
    MovePlayer(*state, kUp); // probes 31, still cell 0
    EXPECT_EQ(state->PlayerX, 33);
    MovePlayer(*state, kUp); // probes 37, the wall
    EXPECT_EQ(state->PlayerX, 33);
    MovePlayer(*state, kDown); // backing out is free
    EXPECT_EQ(state->PlayerX, 27);
}

TEST_F(MovePlayerTest, SlidesAlongAWallMetAtAnAngle) {
    for (int y = 0; y < kGridSize; ++y) {
        state->GameGrid.at(5, y) = 3; // a wall at cell column 5
    }
    state->PlayerX = 5 * 32 - 20;
    state->PlayerY = 64;
    state->Heading = 90; // 45 degrees, toward +x and +y
    // The wall starts at x = 160, 20 units away, and a diagonal step gains about 4.24 on each
    // axis, so ten steps are enough to be stopped.
    for (int i = 0; i < 10; ++i) {
        MovePlayer(*state, kUp);
    }
    const float blockedX = state->PlayerX;
    const float yBefore = state->PlayerY;
    MovePlayer(*state, kUp);
    EXPECT_EQ(state->PlayerX, blockedX) << "x is blocked by the wall";
    // 159.5 would round to 160 and count as the wall's column, so x must stop short of it.
    EXPECT_LT(blockedX, 5 * 32 - 0.5f);
    EXPECT_GT(state->PlayerY, yBefore + 4) << "y keeps moving";
}

TEST_F(MovePlayerTest, ExitDoorAndNegativeCodesAreFloorAndTheBorderIsOpen) {
    state->GameGrid.at(1, 0) = -27;
    state->GameGrid.at(2, 0) = -5;
    state->PlayerX = 16;
    state->PlayerY = 0;
    // 20 steps of 6 lead from 16 to 136, across both negative cells at x 32 to 95. The 40 steps
    // back end near -104, as cells outside the grid do not block.
    for (int i = 0; i < 20; ++i) {
        MovePlayer(*state, kUp);
    }
    EXPECT_EQ(state->PlayerX, 136);
    state->Heading = 360; // looking along -x, off the grid
    for (int i = 0; i < 40; ++i) {
        MovePlayer(*state, kUp);
    }
    EXPECT_LT(state->PlayerX, -100);
}

// A sideways step from (x, y) with `heading` and the keys held, among walls
// at the given cells; the position it ends on, to a thousandth of a unit
// (the quarter turn leaves a trace of the other axis).
struct StrafeCase {
    const char* what;
    float x, y, heading;
    HeldKeys keys;
    std::vector<std::pair<int, int>> walls;
    float toX, toY;
};

TEST(StrafePlayer, StepsAQuarterTurnOffTheHeadingWithEachAxisBlockedOnItsOwn) {
    constexpr HeldKeys kStepLeft{.strafeLeft = true};
    constexpr HeldKeys kStepRight{.strafeRight = true};
    const float diagonal = 6 * std::sqrt(0.5f); // a 45-degree step on one axis
    // In the blocked cases x = 97 is one unit inside column 3 and y = 125 is three units before
    // row 4, so a diagonal step of 4.24 on each axis would enter the listed walls.
    const StrafeCase cases[] = {
        {"open, right of +x is +y", 100, 100, 0, kStepRight, {}, 100, 106},
        {"open, left of +x is -y", 100, 100, 0, kStepLeft, {}, 100, 94},
        {"open, right of +y is -x", 100, 100, 180, kStepRight, {}, 94, 100},
        {"left wins over right",
         100,
         100,
         0,
         HeldKeys{.strafeLeft = true, .strafeRight = true},
         {},
         100,
         94},
        {"no sideways key stays put", 100, 100, 0, kUp, {}, 100, 100},
        {"x blocked, y slides", 97, 100, 90, kStepRight, {{2, 3}}, 97, 100 + diagonal},
        {"y blocked, x slides", 97, 125, 270, kStepLeft, {{3, 4}}, 97 + diagonal, 125},
        {"both blocked", 97, 125, 90, kStepRight, {{2, 3}, {3, 4}}, 97, 125},
        {"off the grid is open floor", -50, -50, 0, kStepRight, {}, -50, -44},
    };
    for (const StrafeCase& c : cases) {
        auto state = std::make_unique<GameState>();
        for (const auto& [x, y] : c.walls) {
            state->GameGrid.at(x, y) = 50;
        }
        state->PlayerX = c.x;
        state->PlayerY = c.y;
        state->Heading = c.heading;
        StrafePlayer(*state, c.keys);
        EXPECT_NEAR(state->PlayerX, c.toX, 1e-3) << c.what;
        EXPECT_NEAR(state->PlayerY, c.toY, 1e-3) << c.what;
        EXPECT_EQ(state->Heading, c.heading) << c.what;
    }
}

TEST(UpdatePlayerCell, UsesTheNearestCornerNotTheCellHoldingThePlayer) {
    // Position / 32 is rounded half to even: 16 gives 0.5 and so 0, 48 gives 1.5 and so 2. At 116
    // the player is in cell 3, but 3.625 makes the corner 4. Results beyond 16 bits stop at the
    // ends of the range.
    const std::pair<float, std::int16_t> cases[] = {
        {0, 0},       {15.9f, 0},       {16, 0},           {16.1f, 1},
        {48, 2},      {3 * 32 + 20, 4}, {3 * 32 - 10, 3},  {-16, 0},
        {-16.1f, -1}, {3.0e38f, 32767}, {-3.0e38f, -32768}};
    for (const auto& [position, corner] : cases) {
        GameState state;
        state.PlayerX = position;
        state.PlayerY = position;
        UpdatePlayerCell(state);
        EXPECT_EQ(state.PlayerCellX, corner) << position;
        EXPECT_EQ(state.PlayerCellY, corner) << position;
    }
}

TEST(PlacePlayerAtEntrance, StartsOnTheEntranceCornerHeading25) {
    GameState state;
    state.EntranceX = 3;
    state.EntranceY = -2;
    state.Heading = 400;
    PlacePlayerAtEntrance(state);
    EXPECT_EQ(state.PlayerX, 96);
    EXPECT_EQ(state.PlayerY, -64);
    EXPECT_EQ(state.Heading, 25);
}

} // namespace
} // namespace corvennel
