#include "game/load_level.h"
#include "game/movement.h"
#include "level/cell_codes.h"
#include "level/level_file.h"
#include "level/world_units.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace corvennel {
namespace {

using testing::RunProgram;

// Levels the game ships, numbered from 1.
constexpr int kShippedLevels = 10;

std::filesystem::path ShippedLevel(int level) {
    return std::filesystem::path(CORVENNEL_SOURCE_DIR) / "assets" / "levels" /
           ("maze" + std::to_string(level) + ".lvgrd");
}

testing::ProgramRun Tool(const std::string& args) {
    return RunProgram(std::string(CORVENNEL_TOOL) + " " + args);
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class EachShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(EachShippedLevel, PassesTheCheckWithTheExitReachable) {
    const auto run = Tool("check '" + ShippedLevel(GetParam()).string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(" reachable=yes"), std::string::npos) << run.out;
}

TEST_P(EachShippedLevel, CanBeWonByReplayingTheSolversKeys) {
    // Appended, not prepended: GCC 12 warns falsely of overlapping copies in
    // an insert at the front of a string.
    const std::string file = std::string("'").append(ShippedLevel(GetParam()).string()) + "'";
    const auto solved = Tool("solve " + file);
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    const auto replay = Tool("replay " + file + " --keys '" + solved.out + "'");
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_NE(replay.out.find(" exit=yes"), std::string::npos) << replay.out;
}

LevelData ReadShipped(int level) {
    LevelData data;
    EXPECT_TRUE(ReadLevelFile(ShippedLevel(level), data)) << level;
    return data;
}

// Whether the cell holding world point (x, y) is open floor in play.
bool OpenInPlay(const LevelData& level, double x, double y) {
    const auto cx = CellHolding(x);
    const auto cy = CellHolding(y);
    return LevelGrid::Contains(cx, cy) &&
           GameCodeFromEditorCode(level.grid.at(static_cast<int>(cx), static_cast<int>(cy))) <= 0;
}

// The first view looks down open floor: along the starting heading from the
// entrance's top-left corner, every point over the entrance cell and the two
// cells after it lies on floor.
TEST_P(EachShippedLevel, StartsLookingAlongTwoCellsOfFloor) {
    const LevelData level = ReadShipped(GetParam());
    const double a = kStartHeading / RadianDivisor;
    const double x0 = level.EntranceX * kCellSize;
    const double y0 = level.EntranceY * kCellSize;
    // To x0 + 95: a point at x0 + 95.5 already lies in the third cell after.
    const double reach = (3 * kCellSize - 1) / std::cos(a);
    for (double d = 0; d <= reach; d += 0.5) {
        ASSERT_TRUE(OpenInPlay(level, x0 + d * std::cos(a), y0 + d * std::sin(a)))
            << "a wall " << d << " units ahead of the start";
    }
}

// The first view has room: at least 80 % of its rays, one per column of the
// view from the entrance's top-left corner, meet no wall nearer than one cell,
// measured across the view as the view draws the walls.
TEST_P(EachShippedLevel, FirstViewHasRoom) {
    const LevelData level = ReadShipped(GetParam());
    const double x0 = level.EntranceX * kCellSize;
    const double y0 = level.EntranceY * kCellSize;
    int clear = 0;
    for (int offset = -60; offset <= 60; ++offset) {
        const double a = (kStartHeading + offset) / RadianDivisor;
        const double reach = kCellSize / std::cos(offset / RadianDivisor);
        bool open = true;
        for (double d = 0; open && d < reach; d += 0.25) {
            open = OpenInPlay(level, x0 + d * std::cos(a), y0 + d * std::sin(a));
        }
        clear += open ? 1 : 0;
    }
    EXPECT_GE(clear * 5, 121 * 4) << clear << " of 121 rays clear for one cell";
}

// Held Up from the start, the player walks on unblocked for two cells and more.
TEST_P(EachShippedLevel, HoldingUpFromTheStartWalksTwoCells) {
    const LevelData level = ReadShipped(GetParam());
    const auto run = Tool("replay '" + ShippedLevel(GetParam()).string() + "' --keys U*16");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.out, match, std::regex(" x=(\\S+) y=(\\S+) "))) << run.out;
    const double dx = std::stod(match[1]) - level.EntranceX * kCellSize;
    const double dy = std::stod(match[2]) - level.EntranceY * kCellSize;
    EXPECT_NEAR(std::hypot(dx, dy), 16 * 6, 0.01) << "every step of 6 units was taken";
    EXPECT_GE(dx, 2 * kCellSize);
}

// No keys or items lie about, and no door stands where it would look like a
// way through: between floor on two opposite sides.
TEST_P(EachShippedLevel, HasNoKeysItemsOrDoorsThatLookLikeAWayThrough) {
    const LevelData level = ReadShipped(GetParam());
    auto open = [&](int x, int y) {
        return LevelGrid::Contains(x, y) && GameCodeFromEditorCode(level.grid.at(x, y)) <= 0;
    };
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const std::int16_t code = level.grid.at(x, y);
            ASSERT_FALSE(IsFloorThing(code)) << code << " at " << x << "," << y;
            if (IsDoor(code)) {
                EXPECT_FALSE(open(x - 1, y) && open(x + 1, y)) << "door at " << x << "," << y;
                EXPECT_FALSE(open(x, y - 1) && open(x, y + 1)) << "door at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EachShippedLevel, ::testing::Range(1, kShippedLevels + 1));

// Passes the solver needs to walk from the entrance to the exit of a level.
long long PassesToSolve(int level) {
    const auto run = Tool("solve '" + ShippedLevel(level).string() + "'");
    std::smatch match;
    if (run.exitCode != 0 || !std::regex_search(run.err, match, std::regex("passes=(\\d+)"))) {
        ADD_FAILURE() << "level " << level << ": " << run.err;
        return -1;
    }
    return std::stoll(match[1]);
}

std::set<std::int16_t> WallTiles(const LevelData& level) {
    std::set<std::int16_t> tiles;
    for (std::int16_t code : level.grid.cells) {
        if (IsTile(code)) {
            tiles.insert(code);
        }
    }
    return tiles;
}

TEST(ShippedLevels, TheWayGrowsLevelByLevelEachWithItsOwnColourAndTiles) {
    long long previousPasses = 0;
    std::set<std::int32_t> colours;
    std::set<std::set<std::int16_t>> palettes;
    for (int level = 1; level <= kShippedLevels; ++level) {
        const long long passes = PassesToSolve(level);
        EXPECT_GT(passes, previousPasses) << "level " << level << " is longer than the one before";
        previousPasses = passes;
        const LevelData data = ReadShipped(level);
        colours.insert(data.lgMazeColor);
        palettes.insert(WallTiles(data));
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(kShippedLevels));
    EXPECT_EQ(palettes.size(), static_cast<std::size_t>(kShippedLevels));
}

TEST(ShippedLevels, TheScriptRemakesThemByteForByte) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << "tools/make-levels is a bash script";
    }
    testing::TempDir dir;
    const std::string script = std::string(CORVENNEL_SOURCE_DIR) + "/tools/make-levels";
    const auto run =
        RunProgram("bash '" + script + "' '" + CORVENNEL_TOOL + "' '" + dir.path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (int level = 1; level <= kShippedLevels; ++level) {
        const std::string name = "maze" + std::to_string(level) + ".lvgrd";
        // Compared whole rather than printed: 40 406 lines do not read well in a log.
        EXPECT_TRUE(Bytes(dir / name) == Bytes(ShippedLevel(level))) << name << " differs";
    }
}

TEST(GenerateCommand, TheSameSeedWritesTheSameBytes) {
    testing::TempDir dir;
    for (const char* name : {"a.lvgrd", "b.lvgrd"}) {
        const auto run = Tool("generate --seed 99 --size 25 --colour 0x204060 -o '" +
                              (dir / name).string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_TRUE(Bytes(dir / "a.lvgrd") == Bytes(dir / "b.lvgrd"));
    LevelData level;
    ASSERT_TRUE(ReadLevelFile(dir / "a.lvgrd", level));
    EXPECT_EQ(level.lgMazeColor, 0x204060);
}

// The new options: the layout, the tiles, no doors or things, an open start;
// the same options write the same bytes, and the level keeps to them.
TEST(GenerateCommand, WritesTheAskedLayoutWithTheAskedTiles) {
    testing::TempDir dir;
    const std::string options =
        "generate --seed 7 --size 31 --layout halls --tiles 4,12 --bare --open-start -o '";
    for (const char* name : {"a.lvgrd", "b.lvgrd"}) {
        const auto run = Tool(options + (dir / name).string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_TRUE(Bytes(dir / "a.lvgrd") == Bytes(dir / "b.lvgrd"));
    LevelData level;
    ASSERT_TRUE(ReadLevelFile(dir / "a.lvgrd", level));
    EXPECT_EQ(WallTiles(level), (std::set<std::int16_t>{100, 300})) << "tiles 4 and 12";
    const auto plain = Tool("generate --seed 7 --size 31 -o '" + (dir / "c.lvgrd").string() + "'");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_FALSE(Bytes(dir / "a.lvgrd") == Bytes(dir / "c.lvgrd"));
}

TEST(GenerateCommand, RefusesBadArgumentsWithAMessage) {
    testing::TempDir dir;
    const std::string out = " -o '" + (dir / "x.lvgrd").string() + "'";
    const std::string cases[] = {
        "--seed 1 --size 8" + out,
        "--seed 1 --size 200" + out,
        "--seed 1 --size many" + out,
        "--seed -3 --size 21" + out,
        "--seed 18446744073709551616 --size 21" + out,
        "--seed 1 --size 21 --colour 0x1000000" + out,
        "--seed 1 --size 21 --colour green" + out,
        "--seed 1 --size 21",
        "--size 21" + out,
        "--seed 1 --size 21 --layout square" + out,
        "--seed 1 --size 21 --layout" + out,
        "--seed 1 --size 21 --tiles 0" + out,
        "--seed 1 --size 21 --tiles 22" + out,
        "--seed 1 --size 21 --tiles 3,,4" + out,
        "--seed 1 --size 21 --tiles 3," + out,
        "--seed 1 --size 21 --tiles brick" + out,
    };
    for (const std::string& args : cases) {
        const auto run = Tool("generate " + args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_FALSE(run.err.empty()) << args;
        EXPECT_FALSE(std::filesystem::exists(dir / "x.lvgrd")) << args;
    }
}

TEST(GenerateCommand, SaysWhenTheFileCannotBeWritten) {
    testing::TempDir dir;
    const auto run =
        Tool("generate --seed 1 --size 21 -o '" + (dir / "no" / "such" / "x.lvgrd").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.empty());
}

TEST(SolveCommand, SaysWhenThereIsNoWayToTheExit) {
    testing::TempDir dir;
    LevelData level;
    level.grid.Fill(-1);
    for (int y = 0; y < kGridSize; ++y) {
        level.grid.at(5, y) = 25;
    }
    level.EntranceX = 2;
    level.ExitX = 8;
    ASSERT_TRUE(WriteLevelFile(dir / "walled.lvgrd", level));
    const auto run = Tool("solve '" + (dir / "walled.lvgrd").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("no way"), std::string::npos) << run.err;
}

} // namespace
} // namespace corvennel
