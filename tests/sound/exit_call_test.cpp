/*
 * Checks how loud the exit's call is and where it sounds from: first the gain by path length
 * alone, then the placement, using step distances measured through a small walled room.
 */
#include "sound/exit_call.h"

#include "level/game_codes.h"
#include "level/world_units.h"
#include "support/level_builder.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

TEST(ExitCallGain, FallsWithThePathToSilence) {
    EXPECT_EQ(ExitCallGain(0), 1.0f);
    float louder = 1.0f;
    for (int cells = 1; cells < kExitCallReachCells; ++cells) {
        const float gain = ExitCallGain(cells);
        EXPECT_GT(gain, 0.0f) << cells;
        EXPECT_LT(gain, louder) << cells;
        // Carrying the last gain forward makes the check strict: each further cell must be quieter
        // than the one before.
        louder = gain;
    }
    EXPECT_EQ(ExitCallGain(kExitCallReachCells), 0.0f);
    EXPECT_EQ(ExitCallGain(ExitDistances::kNoPath), 0.0f);
}

class PlaceExitCallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The exit lies right of the entrance behind a wall; the way round
        // starts downward.
        const LevelData level = testing::LevelFromPicture({
            "#####",
            "#E#X#",
            "#.#.#",
            "#...#",
            "#####",
        });
        MakeGameGrid(level.grid, level.ExitX, level.ExitY, *grid);
        distances = ExitDistances(*grid, level.ExitX, level.ExitY);
    }
    std::unique_ptr<LevelGrid> grid = std::make_unique<LevelGrid>();
    ExitDistances distances;
};

TEST_F(PlaceExitCallTest, ComesFromTheFirstStepOfThePathOneCellAway) {
    // The player on the entrance's corner, as play starts.
    const ExitCallPlacement call = PlaceExitCall(distances, 32, 32);
    ASSERT_TRUE(call.audible);
    // Two cells down, two right and two up make 6, though the exit is only two cells away
    // directly.
    EXPECT_EQ(call.pathCells, 6);
    EXPECT_EQ(call.gain, ExitCallGain(6));
    EXPECT_NEAR(std::hypot(call.x - 32, call.y - 32), kExitCallOffset, 1e-3);
    // Downward, toward the gap, and not right through the wall.
    EXPECT_GT(call.y - 32, 2 * std::fabs(call.x - 32));
}

TEST_F(PlaceExitCallTest, IsSilentWhereNoPathLeads) {
    EXPECT_FALSE(PlaceExitCall(distances, 10 * kCellSize, 10 * kCellSize).audible);
    // Default-built distances hold no path, so even the entrance, audible above, is silent.
    EXPECT_FALSE(PlaceExitCall(ExitDistances(), 32, 32).audible);
}

TEST_F(PlaceExitCallTest, OnTheExitComesFromItsMiddle) {
    const ExitCallPlacement call = PlaceExitCall(distances, 3 * kCellSize, kCellSize);
    ASSERT_TRUE(call.audible);
    EXPECT_EQ(call.gain, 1.0f);
    // The player stands on the exit cell's top left corner, so its middle lies right and below.
    EXPECT_GT(call.x, 3 * kCellSize);
    EXPECT_GT(call.y, kCellSize);
}

} // namespace
} // namespace corvennel
