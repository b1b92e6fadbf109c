/*
 * Checks generated mazes by measuring the finished level, not by looking at how the generator
 * works. Two views of a level are used: its own editor codes, where -1 is an empty cell, give the
 * filled box and the tile, door and item counts, while the converted game codes, where 0 or less
 * is open, give walking distances and open areas. One parameterised suite covers the plain maze,
 * another covers what all the layouts share, and single tests pin exact levels, colours, layout
 * names and the look of particular layouts.
 */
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
using tool::Layout;
using tool::MazeOptions;

// The box of cells that are not empty: the maze with its outer wall.
struct Box {
    // The box starts inside out, so the first filled cell sets all four sides through min and max.
    // An empty grid leaves it so, with a negative width and height.
    int minX = kGridSize, minY = kGridSize, maxX = -1, maxY = -1;
    int Width() const { return maxX - minX + 1; }
    int Height() const { return maxY - minY + 1; }
};

// Expects editor codes, where -1 is empty; a grid from GameGridOf would not do, since open cells
// there are told by 0 or less.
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

// Converts cell by cell, so positions stay the same and a coordinate from the level can be used in
// either grid.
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
    // Breadth-first search: cells leave the queue in order of distance, so the first distance a
    // cell gets is its shortest. The -1 also marks a cell as not yet seen. Callers index the
    // result themselves, as x * kGridSize + y, so that order must not change here alone.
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
            // The bounds test must come first, because the two lookups after it need a cell inside
            // the grid.
            if (LevelGrid::Contains(nx, ny) && game.at(nx, ny) <= 0 &&
                distance[nx * kGridSize + ny] < 0) {
                // Setting the distance when the cell is queued, not when it is taken out, keeps a
                // cell from being queued twice.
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
// Whole thousands from 2000 to 12000 that are not doors: 2000, 4000 and 6000, then each thousand
// from 8000 on.
bool IsFloorThing(int code) {
    return code >= 2000 && code <= 12000 && code % 1000 == 0 && !IsDoor(code);
}
// Tile codes are multiples of 25, from 25 to 550. They stay below 1000, so a code cannot be both a
// tile and a door or floor thing.
bool IsTile(int code) {
    return code >= 25 && code <= 550 && code % 25 == 0;
}

struct GeneratorCase {
    std::uint64_t seed;
    int size;
};

// Runs the plain maze, with colour and layout left at their defaults, for each seed and size
// listed below.
class GeneratorPromises : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorPromises, MakesAWalledReachableMazeOfTheAskedSize) {
    const auto [seed, size] = GetParam();
    const LevelData level = GenerateMaze({seed, size, std::nullopt});
    // An even size gives a maze one cell smaller, since the side is odd: 48 makes 47, and 10 makes
    // 9.
    const int side = size % 2 == 0 ? size - 1 : size;

    const Box box = FilledBox(level.grid);
    EXPECT_EQ(box.Width(), side);
    // A start hall may push the outer wall out by a row.
    EXPECT_GE(box.Height(), side);
    EXPECT_LE(box.Height(), side + 1);
    // Compares the empty columns on the left with those on the right; they may differ by one, as
    // an odd side cannot always be centred exactly.
    EXPECT_NEAR(box.minX, kGridSize - 1 - box.maxX, 1) << "the maze sits in the middle";

    const LevelGrid game = GameGridOf(level);
    EXPECT_TRUE(CellReachable(game, level.EntranceX, level.EntranceY, level.ExitX, level.ExitY));
    EXPECT_EQ(level.grid.at(level.EntranceX, level.EntranceY), -1);
    EXPECT_EQ(level.grid.at(level.ExitX, level.ExitY), -1);

    // Walled all round: nothing the player can reach touches the box's edge.
    const auto distance = WalkingDistances(game, level.EntranceX, level.EntranceY);
    int reached = 0;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (distance[x * kGridSize + y] >= 0) {
                ++reached;
                // The comparisons are strict, so a reached cell on the box's own edge, where the
                // outer wall belongs, fails as well as one beyond it.
                ASSERT_TRUE(x > box.minX && x < box.maxX && y > box.minY && y < box.maxY)
                    << "open cell " << x << "," << y << " lies on or outside the outer wall";
            }
        }
    }
    // The entrance and the exit are far apart along the corridors.
    EXPECT_GE(distance[level.ExitX * kGridSize + level.ExitY], side);
    // For side 9 this is 4 * 4 = 16, so at least 17 cells must be reached. Cells that are open but
    // cut off do not count.
    EXPECT_GT(reached, (side / 2) * (side / 2)) << "every corridor cell joins the maze";
}

TEST_P(GeneratorPromises, DecoratesWithTilesDoorsKeysAndItems) {
    const auto [seed, size] = GetParam();
    const LevelData level = GenerateMaze({seed, size, std::nullopt});
    std::set<int> tiles;
    int doors = 0;
    int things = 0;
    for (std::int16_t code : level.grid.cells) {
        // Looks at the whole grid, so a code outside the four known kinds fails wherever it lies.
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
    // Of the sizes listed, this skips 9 and 10 and runs from 21 up.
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
                // Each cell looks only right and down, so a join between two cells is counted
                // once. The loop ends before the box's edge, which keeps x + 1 and y + 1 within
                // the box.
                joins += (open(x + 1, y) ? 1 : 0) + (open(x, y + 1) ? 1 : 0);
                room = room || (open(x + 1, y) && open(x, y + 1) && open(x + 1, y + 1));
            }
        }
    }
    // A tree of n cells has n - 1 joins, so one more means a loop. A 2 x 2 room is itself a loop:
    // 4 cells and 4 joins.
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

// Equal seeds must agree in the whole level, but different seeds are compared by grid alone, so a
// mere change of colour would not pass for a different maze.
TEST(GenerateMaze, TheSameSeedMakesTheSameLevelAndAnotherSeedAnother) {
    const LevelData first = GenerateMaze({42, 31, std::nullopt});
    EXPECT_EQ(first, GenerateMaze({42, 31, std::nullopt}));
    EXPECT_NE(first.grid, GenerateMaze({43, 31, std::nullopt}).grid);
}

TEST(GenerateMaze, TakesTheGivenColourOrPicksOneWithEvenChannels) {
    EXPECT_EQ(GenerateMaze({7, 15, 0x00405870}).lgMazeColor, 0x00405870);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const std::int32_t colour = GenerateMaze({seed, 9, std::nullopt}).lgMazeColor;
        // The mask wants the top byte clear and the lowest bit of each channel clear. 0x00405870
        // passes, as 0x40, 0x58 and 0x70 are even; with 0x59 in the middle, a shift right by one
        // would push a bit into the channel below.
        EXPECT_EQ(colour & 0xFF010101, 0)
            << std::hex << colour << ": halving it for the floor must not bleed";
    }
}

// The plain maze, as the generator has always made it: a digest of the level
// pins it, so that seeds given out before the other layouts still make the
// same levels.
TEST(GenerateMaze, TheDefaultLayoutMakesTheLevelsItAlwaysMade) {
    // The digest depends on order: the cells as stored, then the five values below. Reordering
    // either changes the expected numbers even when the level is the same.
    auto digest = [](const LevelData& level) {
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        auto mix = [&](std::int64_t value) {
            hash = (hash ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
        };
        for (std::int16_t code : level.grid.cells) {
            mix(code);
        }
        for (std::int64_t value : {std::int64_t{level.EntranceX}, std::int64_t{level.EntranceY},
                                   std::int64_t{level.ExitX}, std::int64_t{level.ExitY},
                                   std::int64_t{level.lgMazeColor}}) {
            mix(value);
        }
        return hash;
    };
    // Any change to how the default layout uses its seed shows up here, even one that still yields
    // a valid maze.
    EXPECT_EQ(digest(GenerateMaze({42, 31, std::nullopt})), 11816421776743382568ull);
    // Once the first shipped level.
    EXPECT_EQ(digest(GenerateMaze({1101, 11, 0x405870})), 151940940557355645ull);
}

struct LayoutCase {
    Layout layout;
    std::uint64_t seed;
    int size;
};

// Finds the layout's name in the generator's own table and adds seed and size, which keeps the
// test names distinct. GoogleTest wants such names made of letters and digits.
std::string LayoutCaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    std::string name;
    for (const auto& [layoutName, layout] : tool::kLayoutNames) {
        if (layout == info.param.layout) {
            name = std::string(layoutName);
        }
    }
    return name + "Seed" + std::to_string(info.param.seed) + "Size" +
           std::to_string(info.param.size);
}

// Shared by the layout tests, so that what they count is predictable: no doors or items, and just
// three tiles. Tile numbers become codes times 25, so 3, 11 and 13 appear in the grid as 75, 275
// and 325.
MazeOptions PlayableOptions(const LayoutCase& c) {
    MazeOptions options{c.seed, c.size, std::nullopt};
    options.layout = c.layout;
    options.tiles = {3, 11, 13};
    options.bare = true;
    options.openStart = true;
    return options;
}

class EachLayout : public ::testing::TestWithParam<LayoutCase> {};

// What every layout promises: walled all round, the exit reachable and not at
// the entrance, only the asked tiles, no doors, keys or items when bare, and
// an entrance that looks along two cells of floor on the way to the exit.
TEST_P(EachLayout, MakesAWalledLevelWithAnOpenStartOnTheWay) {
    const LevelData level = GenerateMaze(PlayableOptions(GetParam()));
    const int side = GetParam().size % 2 == 0 ? GetParam().size - 1 : GetParam().size;
    const Box box = FilledBox(level.grid);
    EXPECT_EQ(box.Width(), side);
    // A start hall may push the outer wall out by a row.
    EXPECT_GE(box.Height(), side);
    EXPECT_LE(box.Height(), side + 1);

    const LevelGrid game = GameGridOf(level);
    // Measured from the exit, so that one search tells how far the entrance and the cells ahead of
    // it each are from the exit.
    const auto fromExit = WalkingDistances(game, level.ExitX, level.ExitY);
    auto distance = [&](int x, int y) { return fromExit[x * kGridSize + y]; };
    // One check covers two failures: -1 means the exit cannot be reached, and 0 means it is the
    // entrance cell itself.
    ASSERT_GT(distance(level.EntranceX, level.EntranceY), 0) << "the exit is reachable, apart";
    for (int ahead = 1; ahead <= 2; ++ahead) {
        // Needed beside the equality below: with the entrance one step from the exit, the second
        // cell would be expected at 1 - 2 = -1, which is also the mark of an unreachable cell.
        EXPECT_GE(distance(level.EntranceX + ahead, level.EntranceY), 0);
        EXPECT_EQ(distance(level.EntranceX + ahead, level.EntranceY),
                  distance(level.EntranceX, level.EntranceY) - ahead)
            << "cell " << ahead << " ahead of the start is a step nearer the exit";
    }
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const std::int16_t code = level.grid.at(x, y);
            ASSERT_TRUE(code == -1 || code == 75 || code == 275 || code == 325) << code;
            if (distance(x, y) >= 0) {
                ASSERT_TRUE(x > box.minX && x < box.maxX && y > box.minY && y < box.maxY)
                    << "open cell " << x << "," << y << " lies on the outer wall";
            }
        }
    }
}

TEST_P(EachLayout, TheSameOptionsMakeTheSameLevel) {
    EXPECT_EQ(GenerateMaze(PlayableOptions(GetParam())), GenerateMaze(PlayableOptions(GetParam())));
}

// Each layout is tried at 9 and at larger sizes, some of them even to cover the rounding down; all
// but the plain maze also run at 199.
INSTANTIATE_TEST_SUITE_P(
    LayoutsSeedsAndSizes, EachLayout,
    ::testing::Values(LayoutCase{Layout::Maze, 1, 9}, LayoutCase{Layout::Maze, 2, 45},
                      LayoutCase{Layout::Rooms, 3, 9}, LayoutCase{Layout::Rooms, 4, 21},
                      LayoutCase{Layout::Rooms, 5, 199}, LayoutCase{Layout::Halls, 6, 9},
                      LayoutCase{Layout::Halls, 7, 30}, LayoutCase{Layout::Halls, 8, 199},
                      LayoutCase{Layout::Galleries, 9, 9}, LayoutCase{Layout::Galleries, 10, 24},
                      LayoutCase{Layout::Galleries, 11, 199}, LayoutCase{Layout::Spiral, 12, 9},
                      LayoutCase{Layout::Spiral, 13, 40}, LayoutCase{Layout::Spiral, 14, 199},
                      LayoutCase{Layout::Courtyard, 15, 9}, LayoutCase{Layout::Courtyard, 16, 33},
                      LayoutCase{Layout::Courtyard, 17, 199}),
    LayoutCaseName);

// Open cells of the level's game grid around (x, y), of the four neighbours.
int OpenNeighbours(const LevelGrid& game, int x, int y) {
    int open = 0;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        open += game.at(x + dx, y + dy) <= 0 ? 1 : 0;
    }
    return open;
}

// The longest run of open cells along x.
int LongestRun(const LevelGrid& game) {
    int longest = 0;
    for (int y = 0; y < kGridSize; ++y) {
        int run = 0;
        for (int x = 1; x < kGridSize - 1; ++x) {
            // A wall sets the run back to zero, and each row starts afresh, so runs do not join
            // across rows.
            run = game.at(x, y) <= 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Open 2 x 2 blocks: places wider than a corridor.
int OpenSquares(const LevelGrid& game, const Box& box) {
    // Blocks overlap, so a room of w by h cells counts (w - 1) * (h - 1) times: 3 x 3 gives 4. The
    // loops stop two short of the far edge to keep the whole block inside the outer wall.
    int squares = 0;
    for (int x = box.minX + 1; x < box.maxX - 1; ++x) {
        for (int y = box.minY + 1; y < box.maxY - 1; ++y) {
            squares += game.at(x, y) <= 0 && game.at(x + 1, y) <= 0 && game.at(x, y + 1) <= 0 &&
                               game.at(x + 1, y + 1) <= 0
                           ? 1
                           : 0;
        }
    }
    return squares;
}

TEST(GenerateMaze, EachLayoutHasItsOwnCharacter) {
    // The braces fill a LayoutCase: layout, seed 21, size 41. As 41 is odd, the side is not
    // rounded down, and the inside is 39 * 39 = 1521 cells.
    auto make = [](Layout layout) { return GenerateMaze(PlayableOptions({layout, 21, 41})); };
    const int side = 41;
    const int inside = (side - 2) * (side - 2);

    // Halls: mostly open floor, pillars (the last tile) standing in it.
    const LevelData halls = make(Layout::Halls);
    const LevelGrid hallsGame = GameGridOf(halls);
    EXPECT_GT(OpenSquares(hallsGame, FilledBox(halls.grid)), inside / 3);
    EXPECT_GE(std::count(halls.grid.cells.begin(), halls.grid.cells.end(), 325), 16);

    // Galleries: long straight runs across nearly the whole level.
    const LevelData galleries = make(Layout::Galleries);
    // At least 37 open cells in a row, out of the 39 between the outer walls.
    EXPECT_GE(LongestRun(GameGridOf(galleries)), side - 4);

    // Spiral: one corridor, no junctions but the start hall, the exit at its heart.
    const LevelData spiral = make(Layout::Spiral);
    const LevelGrid spiralGame = GameGridOf(spiral);
    const Box spiralBox = FilledBox(spiral.grid);
    // The start hall is the 2 x 2 block made of the entrance, the cell at x + 1 and the two cells
    // at y - 1. It is left out below because a corridor leaving it gives a cell three open
    // neighbours.
    auto inStartHall = [&](int x, int y) {
        return x - spiral.EntranceX >= 0 && x - spiral.EntranceX <= 1 &&
               spiral.EntranceY - y >= 0 && spiral.EntranceY - y <= 1;
    };
    for (int x = spiralBox.minX + 1; x < spiralBox.maxX; ++x) {
        for (int y = spiralBox.minY + 1; y < spiralBox.maxY; ++y) {
            if (spiralGame.at(x, y) <= 0 && !inStartHall(x, y)) {
                // A corridor cell has two open neighbours and a dead end one; a third would be a
                // junction.
                ASSERT_LE(OpenNeighbours(spiralGame, x, y), 2) << x << "," << y;
            }
        }
    }
    EXPECT_NEAR(spiral.ExitX, kGridSize / 2, 2);
    EXPECT_NEAR(spiral.ExitY, kGridSize / 2, 2);

    // Courtyard: a yard in the middle whose monument holds the exit door.
    const LevelData yard = make(Layout::Courtyard);
    const LevelGrid yardGame = GameGridOf(yard);
    // A single open neighbour means the exit can be entered from one side only, and the next check
    // finds the monument's tile at y - 1.
    EXPECT_EQ(OpenNeighbours(yardGame, yard.ExitX, yard.ExitY), 1);
    EXPECT_EQ(yard.grid.at(yard.ExitX, yard.ExitY - 1), 325) << "the monument";
    EXPECT_GT(OpenSquares(yardGame, FilledBox(yard.grid)), 40);

    // Rooms: several rooms wider than a corridor, the rest solid rock.
    const LevelData rooms = make(Layout::Rooms);
    const LevelGrid roomsGame = GameGridOf(rooms);
    // A single 5 x 5 room would give exactly 16 blocks, so the open space must exceed that.
    EXPECT_GT(OpenSquares(roomsGame, FilledBox(rooms.grid)), 4 * 4);
    int walls = 0;
    for (std::int16_t code : rooms.grid.cells) {
        walls += IsTile(code) ? 1 : 0;
    }
    // More than 760 wall cells, counted over the whole grid and so including the outer wall.
    EXPECT_GT(walls, inside / 2);
}

TEST(GenerateMaze, TheLayoutsNameThemselves) {
    for (const auto& [name, layout] : tool::kLayoutNames) {
        // Each name in the table must lead back to its own layout, so a duplicate name with a
        // different layout fails here.
        EXPECT_EQ(tool::LayoutNamed(name), layout) << name;
    }
    // An unknown or empty name gives no layout at all, not a default one.
    EXPECT_EQ(tool::LayoutNamed("square"), std::nullopt);
    EXPECT_EQ(tool::LayoutNamed(""), std::nullopt);
}

} // namespace
} // namespace corvennel
