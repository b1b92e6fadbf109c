#include "sound/exit_distances.h"

#include "level/game_codes.h"
#include "support/level_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvennel {
namespace {

using testing::LevelFromPicture;

// The game grid of a level drawn in text, with its exit.
struct DrawnLevel {
    std::unique_ptr<LevelGrid> grid = std::make_unique<LevelGrid>();
    int exitX = 0;
    int exitY = 0;
};

DrawnLevel Draw(const std::vector<std::string>& rows) {
    const LevelData level = LevelFromPicture(rows);
    DrawnLevel drawn;
    MakeGameGrid(level.grid, level.ExitX, level.ExitY, *drawn.grid);
    drawn.exitX = level.ExitX;
    drawn.exitY = level.ExitY;
    return drawn;
}

// A walled room split by a wall with one gap at its foot; the exit lies
// right of the wall, two cells from the entrance as the crow flies.
const std::vector<std::string> kSplitRoom = {
    "#####", "#E#X#", "#.#.#", "#...#", "#####",
};

struct DistanceCase {
    const char* name;
    int x;
    int y;
    int steps;
};

class ExitDistancesAlongPaths : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(ExitDistancesAlongPaths, CountStepsAroundWalls) {
    const DrawnLevel level = Draw(kSplitRoom);
    const ExitDistances distances(*level.grid, level.exitX, level.exitY);
    EXPECT_EQ(distances.At(GetParam().x, GetParam().y), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    SplitRoom, ExitDistancesAlongPaths,
    ::testing::Values(DistanceCase{"Exit", 3, 1, 0}, DistanceCase{"BelowExit", 3, 2, 1},
                      DistanceCase{"Gap", 2, 3, 3},
                      DistanceCase{"EntranceGoesRoundTheWall", 1, 1, 6},
                      DistanceCase{"Wall", 2, 1, ExitDistances::kNoPath},
                      DistanceCase{"OutsideTheRoom", 10, 10, ExitDistances::kNoPath},
                      DistanceCase{"OutsideTheGrid", -1, 1, ExitDistances::kNoPath},
                      DistanceCase{"BeyondTheGrid", 201, 1, ExitDistances::kNoPath}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitDistances, FirstStepLeadsAlongTheShortestPath) {
    const DrawnLevel level = Draw(kSplitRoom);
    const ExitDistances distances(*level.grid, level.exitX, level.exitY);
    // From the entrance the path leads down to the gap, not right into the wall.
    EXPECT_EQ(distances.StepTowardExit(1, 1), (GridCell{1, 2}));
    EXPECT_EQ(distances.StepTowardExit(2, 3), (GridCell{3, 3}));
    EXPECT_EQ(distances.StepTowardExit(3, 1), std::nullopt); // on the exit
    EXPECT_EQ(distances.StepTowardExit(2, 1), std::nullopt); // in the wall
}

TEST(ExitDistances, ReachTheGridsFarCornerAndNothingWithoutAnExit) {
    const auto open = std::make_unique<LevelGrid>();
    const ExitDistances distances(*open, 0, 0);
    EXPECT_EQ(distances.At(kGridSize - 1, kGridSize - 1), 2 * (kGridSize - 1));
    EXPECT_EQ(ExitDistances(*open, -1, 0).At(0, 0), ExitDistances::kNoPath);
    EXPECT_EQ(ExitDistances().At(0, 0), ExitDistances::kNoPath);
}

} // namespace
} // namespace corvennel
