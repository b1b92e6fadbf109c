/*
 * Checks whether one cell of a level can be reached from another by steps up, down, left and
 * right. CellReachable is tried on small drawn grids of game codes and then against a plain
 * breadth-first walk on random ones. ExitReachable is tried on the level's cells as drawn, where
 * doors count as walls and the exit cell is open whatever its code.
 */
#include "level/reachability.h"

#include "level/cell_codes.h"
#include "level/game_codes.h"
#include "support/level_builder.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace corvennel {
namespace {

// CellReachable reads game codes, but LevelFromPicture gives editor codes, so each cell is
// converted before use.
LevelGrid GameGridOf(const std::vector<std::string>& picture) {
    const LevelData level = testing::LevelFromPicture(picture);
    LevelGrid grid;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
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
    // The wall at (3, 1) forces a detour: down column 1, along row 3 and up column 4 to (5, 1).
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
    // A full column of walls cuts the grid in two, so a route from x = 0 to x = 200 could only run
    // round the outside.
    for (int y = 0; y < kGridSize; ++y) {
        walled.at(100, y) = 2;
    }
    EXPECT_FALSE(CellReachable(walled, 0, 0, 200, 0));
}

// The plain way: a breadth-first walk over (x, y) pairs.
bool ReachableByHand(const LevelGrid& grid, int fromX, int fromY, int toX, int toY) {
    std::vector<bool> seen(grid.cells.size(), false);
    std::deque<std::pair<int, int>> queue{{fromX, fromY}};
    // The start is marked without reading its code, so it may be a wall, as in CellReachable. It
    // must lie in the grid, since the index is not checked.
    seen[fromX * kGridSize + fromY] = true;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        if (x == toX && y == toY) {
            return true;
        }
        for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            // Contains has to come first, as seen is indexed without a bounds check. Codes of 0
            // and below are open.
            if (LevelGrid::Contains(nx, ny) && !seen[nx * kGridSize + ny] && grid.at(nx, ny) <= 0) {
                // Marking a cell when it is queued, not when it is taken out, puts it in the queue
                // once at most.
                seen[nx * kGridSize + ny] = true;
                queue.emplace_back(nx, ny);
            }
        }
    }
    return false;
}

TEST(CellReachable, AgreesWithAPlainWalkOnRandomGrids) {
    std::mt19937 random(12);
    for (const int wallsInTen : {2, 4, 5, 6}) {
        auto grid = std::make_unique<LevelGrid>();
        for (std::int16_t& cell : grid->cells) {
            // With wallsInTen at 4, remainders 0 to 3 make a wall and 4 to 9 leave floor.
            cell = static_cast<int>(random() % 10) < wallsInTen ? 2 : 0;
        }
        for (int trial = 0; trial < 8; ++trial) {
            const int fromX = static_cast<int>(random() % kGridSize);
            const int fromY = static_cast<int>(random() % kGridSize);
            const int toX = static_cast<int>(random() % kGridSize);
            const int toY = static_cast<int>(random() % kGridSize);
            EXPECT_EQ(CellReachable(*grid, fromX, fromY, toX, toY),
                      ReachableByHand(*grid, fromX, fromY, toX, toY))
                << wallsInTen << " walls in ten, from " << fromX << "," << fromY << " to " << toX
                << "," << toY;
        }
    }
}

// Each level is drawn with the entrance E and the exit X; the codes put on
// cell (2, 1) say what stands between them.
struct ExitCase {
    const char* what;
    std::int16_t between;
    bool reachable;
};

TEST(ExitReachable, JudgesTheCellsAsTheGamePlaysThem) {
    const ExitCase cases[] = {
        {"empty cell", kEmptyCell, true},
        {"tile 0 is floor", 0, true},
        {"a tile is a wall", 25, false},
        {"the last tile", kLastTileCode, false},
        {"a door is a wall", kRedDoor, false},
        {"a key lies on floor", kRedKey, true},
        {"an item lies on floor", kFourthItem, true},
    };
    for (const ExitCase& c : cases) {
        LevelData level = testing::LevelFromPicture({
            "#####",
            "#E.X#",
            "#####",
        });
        // (2, 1) is the one cell between E at (1, 1) and X at (3, 1), so its code alone decides
        // the answer.
        level.grid.at(2, 1) = c.between;
        EXPECT_EQ(
            ExitReachable(level.grid, level.EntranceX, level.EntranceY, level.ExitX, level.ExitY),
            c.reachable)
            << c.what;
    }
}

TEST(ExitReachable, TheExitIsADoorWhateverLiesThereAndMustLieInTheGrid) {
    LevelData level = testing::LevelFromPicture({
        "####",
        "#E##",
        "####",
    });
    EXPECT_TRUE(ExitReachable(level.grid, 1, 1, 2, 1)) << "an exit drawn over a wall";
    // Only the exit cell itself is excused: walls still part (3, 2) from the entrance at (1, 1).
    EXPECT_FALSE(ExitReachable(level.grid, 1, 1, 3, 2));
    EXPECT_TRUE(ExitReachable(level.grid, 0, 0, 0, 0)) << "an exit on the entrance";
    EXPECT_FALSE(ExitReachable(level.grid, 1, 1, 201, 1));
    EXPECT_FALSE(ExitReachable(level.grid, 1, 1, 1, -1));
}

} // namespace
} // namespace corvennel
