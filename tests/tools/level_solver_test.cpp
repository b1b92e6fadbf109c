#include "maze_generator.h"
#include "replay_keys.h"

#include "game/level_solver.h"

#include "game/game_pass.h"
#include "game/load_level.h"
#include "game/movement.h"
#include "game/silent_pass_services.h"
#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

using testing::LevelFromPicture;

// Loads `level` for play through a real level file, as the game does.
std::unique_ptr<GameState> LoadForPlay(const LevelData& level) {
    testing::TempDir dir;
    auto state = std::make_unique<GameState>();
    EXPECT_TRUE(WriteLevelFile(dir / "maze1.lvgrd", level));
    EXPECT_TRUE(LoadLevelFile(*state, dir / "maze1.lvgrd"));
    return state;
}

// Plays the keys from the start of play; the pass on which the exit test
// first fired, or -1.
std::int64_t PassReachingExit(const GameState& level, const std::vector<tool::KeyRun>& runs) {
    auto state = std::make_unique<GameState>(level);
    BeginPlay(*state);
    SilentPassServices services;
    std::int64_t pass = 0;
    for (const auto& run : runs) {
        services.keys = run.keys;
        for (std::int64_t i = 0; i < run.passes; ++i) {
            ++pass;
            if (RunPass(*state, services).exitReached) {
                return pass;
            }
        }
    }
    return -1;
}

void ExpectSolved(const LevelData& level) {
    const auto state = LoadForPlay(level);
    const auto solution = SolveLevel(*state);
    ASSERT_TRUE(solution.has_value());
    EXPECT_EQ(PassReachingExit(*state, solution->runs), solution->passes)
        << "the keys reach the exit on their last pass, and not before";
}

struct PictureCase {
    const char* name;
    std::vector<std::string> rows;
};

class SolvesSmallLevels : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SolvesSmallLevels, KeysReachTheExitUnderTheGameRules) {
    ExpectSolved(LevelFromPicture(GetParam().rows));
}

// The player starts on the entrance cell's top-left corner, so ways that
// leave it to the left or upward are the awkward ones.
INSTANTIATE_TEST_SUITE_P(
    Pictures, SolvesSmallLevels,
    ::testing::Values(
        PictureCase{"Corridor", {"#######", "#E...X#", "#######"}},
        PictureCase{"ExitToTheLeft", {"#######", "#X...E#", "#######"}},
        PictureCase{"ExitAbove", {"###", "#X#", "#.#", "#.#", "#E#", "###"}},
        PictureCase{"Winding", {"#########", "#E#...#X#", "#.#.#.#.#", "#...#...#", "#########"}},
        PictureCase{"ExitNextDoor", {"####", "#EX#", "####"}},
        PictureCase{"Room", {"#######", "#.....#", "#.E...#", "#.....#", "####X##", "#######"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Play starts on the corner of an entrance that holds a wall; only a move
// left or up gets out of it.
TEST(SolveLevel, LeavesAnEntranceThatIsAWall) {
    LevelData level = LevelFromPicture({"#######", "#X..E.#", "#######"});
    level.grid.at(level.EntranceX, level.EntranceY) = 25;
    ExpectSolved(level);
}

TEST(SolveLevel, FindsNothingWhenTheExitIsWalledOff) {
    const auto state = LoadForPlay(LevelFromPicture({"#######", "#E.#.X#", "#######"}));
    EXPECT_FALSE(SolveLevel(*state).has_value());
}

TEST(SolveLevel, SolvesGeneratedMazesOfEverySize) {
    for (int size = tool::kMinMazeSize; size <= 75; size += 11) {
        SCOPED_TRACE(size);
        ExpectSolved(tool::GenerateMaze({static_cast<std::uint64_t>(size) * 31, size, {}}));
    }
}

TEST(FormatReplayKeys, JoinsRunsInTheReplaySyntax) {
    const std::vector<tool::KeyRun> runs = {
        {{.left = true}, 1}, {{.up = true}, 12}, {{.right = true, .up = true}, 2}, {{}, 3}};
    const std::string text = tool::FormatReplayKeys(runs);
    EXPECT_EQ(text, "L U*12 RU*2 -*3");
    std::string error;
    const auto parsed = tool::ParseReplayKeys(text, error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_EQ(parsed->size(), runs.size());
}

} // namespace
} // namespace corvennel
