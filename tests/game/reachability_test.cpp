/*
 * Checks that CellReachable finds a way between two cells through open neighbours inside the grid,
 * on small drawn levels and one grid walled by hand.
 */
#include "game/reachability.h"

#include "game/load_level.h"
#include "support/level_builder.h"

#include <gtest/gtest.h>

namespace corvennel {
namespace {

LevelGrid GameGridOf(const std::vector<std::string>& picture) {
    const LevelData level = testing::LevelFromPicture(picture);
    LevelGrid grid;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        // The picture yields editor codes, while the search runs on game codes, so each cell is
        // converted first.
        grid.cells[i] = GameCodeFromEditorCode(level.grid.cells[i]);
    }
    return grid;
}

TEST(CellReachable, FollowsOpenCellsFourWays) {
    const LevelGrid grid = GameGridOf({
        "#######",
        "#..#..#",
        "#.##.##",
        "#....##",
        "#######",
    });
    // The way goes down column 1, along row 3 and up column 4 to (5, 1).
    EXPECT_TRUE(CellReachable(grid, 1, 1, 5, 1));
    EXPECT_TRUE(CellReachable(grid, 1, 1, 1, 1));
    EXPECT_FALSE(CellReachable(grid, 1, 1, 0, 0)) << "walls are never entered";
}

TEST(CellReachable, DiagonalGapsDoNotConnect) {
    const LevelGrid grid = GameGridOf({
        "####",
        "#.##",
        "##.#",
        "####",
    });
    EXPECT_FALSE(CellReachable(grid, 1, 1, 2, 2));
}

TEST(CellReachable, TheStartCellMayBeAWallButTheWayMayNotLeaveTheGrid) {
    LevelGrid grid = GameGridOf({"#.", "##"});
    EXPECT_TRUE(CellReachable(grid, 0, 0, 1, 0));
    EXPECT_FALSE(CellReachable(grid, -1, 0, 1, 0));
    EXPECT_FALSE(CellReachable(grid, 1, 0, 201, 0));
    // Open edges of the grid do not join through the outside.
    LevelGrid walled;
    for (int y = 0; y < kGridSize; ++y) {
        walled.at(100, y) = 2;
    }
    // Column 100 is walled in every row, so only a step outside the grid could get past it.
    EXPECT_FALSE(CellReachable(walled, 0, 0, 200, 0));
}

} // namespace
} // namespace corvennel
