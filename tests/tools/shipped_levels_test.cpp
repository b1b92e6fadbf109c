#include "level/level_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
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
    const std::string file = "'" + ShippedLevel(GetParam()).string() + "'";
    const auto solved = Tool("solve " + file);
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    const auto replay = Tool("replay " + file + " --keys '" + solved.out + "'");
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_NE(replay.out.find(" exit=yes"), std::string::npos) << replay.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, EachShippedLevel, ::testing::Range(1, kShippedLevels + 1));

TEST(ShippedLevels, GrowLevelByLevelEachWithItsOwnColour) {
    int previousWalls = 0;
    std::set<std::int32_t> colours;
    for (int level = 1; level <= kShippedLevels; ++level) {
        LevelData data;
        ASSERT_TRUE(ReadLevelFile(ShippedLevel(level), data)) << level;
        int walls = 0;
        for (std::int16_t code : data.grid.cells) {
            walls += code != -1 ? 1 : 0;
        }
        EXPECT_GT(walls, previousWalls) << "level " << level << " is bigger than the one before";
        previousWalls = walls;
        colours.insert(data.mazeColor);
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(kShippedLevels));
}

TEST(ShippedLevels, TheScriptRemakesThemByteForByte) {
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
    EXPECT_EQ(level.mazeColor, 0x204060);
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
    level.entranceX = 2;
    level.exitX = 8;
    ASSERT_TRUE(WriteLevelFile(dir / "walled.lvgrd", level));
    const auto run = Tool("solve '" + (dir / "walled.lvgrd").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("no way"), std::string::npos) << run.err;
}

} // namespace
} // namespace corvennel
