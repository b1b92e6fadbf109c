#include "maze_generator.h"

#include "game/load_level.h"
#include "level/reachability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace corvennel {
namespace {

using tool::GenerateMaze;
using tool::MazeOptions;

// The box of cells that are not empty: the maze with its outer wall.
struct Box {
    int minX = kGridSize, minY = kGridSize, maxX = -1, maxY = -1;
    int Width() const { return maxX - minX + 1; }
    int Height() const { return maxY - minY + 1; }
};

Box FilledBox(const LevelGrid& grid) {
    Box box;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (grid.at(x, y) != -1) {
                box = {std::min(box.minX, x), std::min(box.minY, y), std::max(box.maxX, x),
                       std::max(box.maxY, y)};
            }
        }
    }
    return box;
}

LevelGrid GameGridOf(const LevelData& level) {
    LevelGrid game;
    for (std::size_t i = 0; i < level.grid.cells.size(); ++i) {
        game.cells[i] = GameCodeFromEditorCode(level.grid.cells[i]);
    }
    return game;
}

// Steps along open cells from the entrance to every cell it reaches; -1 where
// it cannot go.
std::vector<int> WalkingDistances(const LevelGrid& game, int fromX, int fromY) {
    std::vector<int> distance(game.cells.size(), -1);
    std::deque<std::pair<int, int>> queue{{fromX, fromY}};
    distance[fromX * kGridSize + fromY] = 0;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (LevelGrid::Contains(nx, ny) && game.at(nx, ny) <= 0 &&
                distance[nx * kGridSize + ny] < 0) {
                distance[nx * kGridSize + ny] = distance[x * kGridSize + y] + 1;
                queue.push_back({nx, ny});
            }
        }
    }
    return distance;
}

bool IsDoor(int code) {
    return code == 1000 || code == 3000 || code == 5000 || code == 7000;
}
bool IsFloorThing(int code) {
    return code >= 2000 && code <= 12000 && code % 1000 == 0 && !IsDoor(code);
}
bool IsTile(int code) {
    return code >= 25 && code <= 550 && code % 25 == 0;
}

struct GeneratorCase {
    std::uint64_t seed;
    int size;
};

class GeneratorPromises : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorPromises, MakesAWalledReachableMazeOfTheAskedSize) {
    const auto [seed, size] = GetParam();
    const LevelData level = GenerateMaze({seed, size, std::nullopt});
    const int side = size % 2 == 0 ? size - 1 : size;

    const Box box = FilledBox(level.grid);
    EXPECT_EQ(box.Width(), side);
    EXPECT_EQ(box.Height(), side);
    EXPECT_NEAR(box.minX, kGridSize - 1 - box.maxX, 1) << "the maze sits in the middle";

    const LevelGrid game = GameGridOf(level);
    EXPECT_TRUE(CellReachable(game, level.entranceX, level.entranceY, level.exitX, level.exitY));
    EXPECT_EQ(level.grid.at(level.entranceX, level.entranceY), -1);
    EXPECT_EQ(level.grid.at(level.exitX, level.exitY), -1);

    // Walled all round: nothing the player can reach touches the box's edge.
    const auto distance = WalkingDistances(game, level.entranceX, level.entranceY);
    int reached = 0;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (distance[x * kGridSize + y] >= 0) {
                ++reached;
                ASSERT_TRUE(x > box.minX && x < box.maxX && y > box.minY && y < box.maxY)
                    << "open cell " << x << "," << y << " lies on or outside the outer wall";
            }
        }
    }
    // The entrance and the exit are far apart along the corridors.
    EXPECT_GE(distance[level.exitX * kGridSize + level.exitY], side);
    EXPECT_GT(reached, (side / 2) * (side / 2)) << "every corridor cell joins the maze";
}

TEST_P(GeneratorPromises, DecoratesWithTilesDoorsKeysAndItems) {
    const auto [seed, size] = GetParam();
    const LevelData level = GenerateMaze({seed, size, std::nullopt});
    std::set<int> tiles;
    int doors = 0;
    int things = 0;
    for (std::int16_t code : level.grid.cells) {
        ASSERT_TRUE(code == -1 || IsTile(code) || IsDoor(code) || IsFloorThing(code)) << code;
        if (IsTile(code)) {
            tiles.insert(code);
        }
        doors += IsDoor(code) ? 1 : 0;
        things += IsFloorThing(code) ? 1 : 0;
    }
    EXPECT_GE(tiles.size(), 2u) << "walls vary by region";
    EXPECT_GE(doors, 1);
    EXPECT_GE(things, 2);
}

// More joins between open cells than a tree of corridors would have: loops,
// and somewhere a 2 x 2 block of floor: a room.
TEST_P(GeneratorPromises, HasLoopsAndRooms) {
    const auto [seed, size] = GetParam();
    if (size < 21) {
        GTEST_SKIP() << "small mazes may be trees";
    }
    const LevelData level = GenerateMaze({seed, size, std::nullopt});
    const LevelGrid game = GameGridOf(level);
    const Box box = FilledBox(level.grid);
    auto open = [&](int x, int y) { return game.at(x, y) <= 0; };
    int openCells = 0;
    int joins = 0;
    bool room = false;
    for (int x = box.minX + 1; x < box.maxX; ++x) {
        for (int y = box.minY + 1; y < box.maxY; ++y) {
            if (open(x, y)) {
                ++openCells;
                joins += (open(x + 1, y) ? 1 : 0) + (open(x, y + 1) ? 1 : 0);
                room = room || (open(x + 1, y) && open(x, y + 1) && open(x + 1, y + 1));
            }
        }
    }
    EXPECT_GT(joins, openCells - 1) << "the corridors have loops";
    EXPECT_TRUE(room) << "some open area is wider than a corridor";
}

INSTANTIATE_TEST_SUITE_P(SeedsAndSizes, GeneratorPromises,
                         ::testing::Values(GeneratorCase{1, 9}, GeneratorCase{2, 10},
                                           GeneratorCase{3, 21}, GeneratorCase{4, 48},
                                           GeneratorCase{5, 101}, GeneratorCase{6, 199}),
                         [](const auto& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Size" +
                                    std::to_string(info.param.size);
                         });

TEST(GenerateMaze, TheSameSeedMakesTheSameLevelAndAnotherSeedAnother) {
    const LevelData first = GenerateMaze({42, 31, std::nullopt});
    EXPECT_EQ(first, GenerateMaze({42, 31, std::nullopt}));
    EXPECT_NE(first.grid, GenerateMaze({43, 31, std::nullopt}).grid);
}

TEST(GenerateMaze, TakesTheGivenColourOrPicksOneWithEvenChannels) {
    EXPECT_EQ(GenerateMaze({7, 15, 0x00405870}).mazeColor, 0x00405870);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const std::int32_t colour = GenerateMaze({seed, 9, std::nullopt}).mazeColor;
        EXPECT_EQ(colour & 0xFF010101, 0)
            << std::hex << colour << ": halving it for the floor must not bleed";
    }
}

} // namespace
} // namespace corvennel
