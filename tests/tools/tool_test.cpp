/*
 * Runs the command-line tool as a separate process on level files written to a temporary folder,
 * and compares its exit code, output and error text with what is expected. The fixture's helpers
 * write a file and return its path, which each test puts into the tool's argument string. One test
 * also loads and saves the same folder through the game's and the editor's functions, to show that
 * all three agree on the file. The replay key parser is called directly, without a process. Many
 * expected lines are exact, so a change to the output format or to the player's movement has to be
 * matched here.
 */
#include "replay_keys.h"

#include "editor/maze_file.h"
#include "game/load_level.h"
#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>

namespace corvennel {
namespace {

using testing::LevelFromPicture;
using testing::RunProgram;
using tool::ParseReplayKeys;

class ToolTest : public ::testing::Test {
  protected:
    std::string Save(const std::string& name, const LevelData& level) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(WriteLevelFile(dir / name, level));
        return (dir / name).string();
    }
    std::string WriteText(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before its path is handed out. Binary mode keeps the line ends as given.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    std::string ReadText(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static testing::ProgramRun Tool(const std::string& args) {
        return RunProgram(std::string(CORVENNEL_TOOL) + " " + args);
    }

    testing::TempDir dir;
};

TEST_F(ToolTest, CheckSumsUpALevel) {
    LevelData level = LevelFromPicture(
        {
            "#####",
            "#E..#",
            "###X#",
            "#####",
        },
        0x00FF8040);
    // Positions are column, row from 0 at the picture's top left, so X in the third row is 3,2.
    // The rows hold 5 + 2 + 4 + 5 = 16 walls.
    const auto run = Tool("check " + Save("maze1.lvgrd", level));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ok entrance=1,1 exit=3,2 colour=0xFF8040 walls=16 reachable=yes\n");
}

TEST_F(ToolTest, CheckSaysWhenTheExitCannotBeReached) {
    LevelData level = LevelFromPicture(
        {
            "#####",
            "#E#X#",
            "#####",
        },
        0x000001);
    const auto run = Tool("check " + Save("maze1.lvgrd", level));
    // An unreachable exit is reported in the summary but is not a failure of the check.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "ok entrance=1,1 exit=3,1 colour=0x000001 walls=13 reachable=no\n");
}

TEST_F(ToolTest, CheckReportsTheFileAndLineOfAFault) {
    const std::string broken = WriteText("broken.lvgrd", "25\r\n25\r\n2.5\r\n");
    const std::pair<std::string, std::string> cases[] = {
        {broken, broken + ":3: "},
        {(dir / "missing.lvgrd").string(), (dir / "missing.lvgrd").string() + ":0: "},
    };
    for (const auto& [file, prefix] : cases) {
        const auto run = Tool("check " + file);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.starts_with(prefix)) << run.err;
    }
}

// Two spellings of level 1's file side by side, as a player who copied levels
// by hand may have: the game, the editor and the tool all take the newer, and
// what the editor saves is what the game plays and the tool checks next.
TEST_F(ToolTest, CaseTwinsAreOneLevelForTheGameTheEditorAndTheTool) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << "a Windows folder holds no two names that differ only in letter case";
    }
    const std::vector<std::string> room = {"#####", "#E.X#", "#####"};
    Save("maze1.lvgrd", LevelFromPicture(room, 0x000011));
    Save("Maze1.lvgrd", LevelFromPicture(room, 0x000022));
    // Both files were written moments apart, so their times could be equal or too close to tell.
    // Setting one back an hour settles which is newer.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(dir / "maze1.lvgrd", hourAgo);
    const std::string older = ReadText("maze1.lvgrd");

    auto state = std::make_unique<GameState>();
    ASSERT_TRUE(LoadLevel(*state, dir.path(), 1));
    EXPECT_EQ(state->lgMazeColor, 0x000022) << "the game";
    auto editor = std::make_unique<LevelData>();
    ASSERT_TRUE(LoadMaze(dir.path(), 1, *editor));
    EXPECT_EQ(editor->lgMazeColor, 0x000022) << "the editor";

    editor->lgMazeColor = 0x000033;
    ASSERT_TRUE(SaveMaze(dir.path(), 1, *editor));
    ASSERT_TRUE(LoadLevel(*state, dir.path(), 1));
    EXPECT_EQ(state->lgMazeColor, 0x000033) << "the game plays the saved edit";
    // The tool is given the older spelling on purpose: it still has to read the newer file and
    // name it in its error text.
    const auto run = Tool("check " + (dir / "maze1.lvgrd").string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("colour=0x000033"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("Maze1.lvgrd"), std::string::npos) << "says which file it read";
    EXPECT_EQ(ReadText("maze1.lvgrd"), older) << "the other spelling is left alone";
}

TEST_F(ToolTest, ReplayWalksToTheExitAndStopsThere) {
    // Entrance corner (1, 1) heading 25; turn to 0 and walk along +x.
    LevelData level = LevelFromPicture({
        "########",
        "#E....X#",
        "########",
    });
    const std::string file = Save("maze1.lvgrd", level);
    // The key L takes one pass to turn from 25 to 0, then each U pass moves 6 units. From x = 32,
    // 24 passes reach 176, which makes pass 25; the remaining 16 U passes and 5 idle ones are not
    // run.
    const auto run = Tool("replay " + file + " --keys 'L U*40 -*5'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The exit corner (6, 1) is nearest from x = 176 (5.5 cells, rounding to even 6).
    EXPECT_EQ(run.out, "pass=25 x=176 y=32 heading=0 cell=6,1 exit=yes\n");
}

TEST_F(ToolTest, ReplayStepsSidewaysWithQAndE) {
    // Facing +x after one turn, E steps to the right: down the corridor.
    const std::string file = Save("maze1.lvgrd", LevelFromPicture({
                                                     "###",
                                                     "#E#",
                                                     "#.#",
                                                     "#.#",
                                                     "#X#",
                                                     "###",
                                                 }));
    const auto run = Tool("replay " + file + " --keys 'L E*20'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // After the turn, 14 sideways passes of 6 units take y from 32 to 116. That is 3.625 cells,
    // nearest to 4, while the pass before ended at 110, or 3.44 cells, still nearest to 3.
    EXPECT_EQ(run.out, "pass=15 x=32 y=116 heading=0 cell=1,4 exit=yes\n");
    const auto back = Tool("replay " + file + " --keys 'L E*5 Q*5'");
    EXPECT_EQ(back.out, "pass=11 x=32 y=32 heading=0 cell=1,1 exit=no\n");
    // The mouse's turn: 25 to the left by the key, then the mouse's half-degrees.
    const auto mouse = Tool("replay " + file + " --keys 'LM+3 M-10*2'");
    // The key brings the heading to 0, then 3 - 10 - 10 gives -17, which wraps to 703 because a
    // full turn is 720 half-degrees.
    EXPECT_EQ(mouse.out, "pass=3 x=32 y=32 heading=703 cell=1,1 exit=no\n");
}

TEST_F(ToolTest, ReplayPrintsTheExactPositionAfterTheLastPass) {
    const std::string file = Save("maze1.lvgrd", LevelFromPicture({"E", "", "", "X"}));
    const auto run = Tool("replay " + file + " --keys U,U");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Heading 25 is 12.5 degrees, and two passes cover 12 units: 12 * cos gives 11.7156 and 12 *
    // sin gives 2.5973. Nine significant digits are enough to tell any two floats apart.
    EXPECT_EQ(run.out, "pass=2 x=11.7155523 y=2.59727526 heading=25 cell=0,0 exit=no\n");
}

TEST_F(ToolTest, BadArgumentsExitWithTwoAndABadLevelWithOne) {
    const std::string file = Save("maze1.lvgrd", LevelFromPicture({"EX"}));
    // Code 2 covers faults in the command line itself. The last case has valid arguments and fails
    // only on the level file, which gives 1.
    const std::pair<std::string, int> cases[] = {
        {"", 2},
        {"check", 2},
        {"frobnicate " + file, 2},
        {"replay " + file, 2},
        {"replay " + file + " --keys 'U*0'", 2},
        {"replay " + file + " --keys 'X'", 2},
        {"replay " + (dir / "none.lvgrd").string() + " --keys U", 1},
    };
    for (const auto& [args, code] : cases) {
        const auto run = Tool(args);
        EXPECT_EQ(run.exitCode, code) << args;
        EXPECT_FALSE(run.err.empty()) << args;
    }
}

TEST(ReplayKeys, ParsesTokensRepeatsAndSeparators) {
    std::string error;
    const auto runs = ParseReplayKeys(" UL*3, - ,R\tD*12 ", error);
    ASSERT_TRUE(runs) << error;
    // Spaces, tabs and commas all separate tokens, and several in a row add no empty run.
    ASSERT_EQ(runs->size(), 4u);
    EXPECT_TRUE((*runs)[0].keys.up && (*runs)[0].keys.left && !(*runs)[0].keys.right);
    EXPECT_EQ((*runs)[0].passes, 3);
    EXPECT_FALSE((*runs)[1].keys.up || (*runs)[1].keys.down || (*runs)[1].keys.left);
    EXPECT_EQ((*runs)[3].passes, 12);
    // An empty text is a valid sequence with no runs, not an error.
    EXPECT_TRUE(ParseReplayKeys("", error)->empty());
}

TEST(ReplayKeys, RejectsWhatIsNotAKeySequence) {
    // The 21-digit count does not fit in a 64-bit integer, so it must be refused rather than wrap.
    // The last text asks for 120000000 passes in total, spread over two tokens.
    for (const char* text : {"u", "U*", "U*x", "U*-1", "U*0", "*3", "U**2", "-U", "U*2*3", "M",
                             "M7", "UM+", "M+x", "M+1M+2", "M--3", "M+2000000", "-M+3",
                             "U*999999999999999999999", "U*60000000 U*60000000"}) {
        std::string error;
        EXPECT_FALSE(ParseReplayKeys(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ReplayKeys, TokensRoundTrip) {
    for (const char* token :
         {"-", "L", "RU", "LRUD", "UD", "Q", "UE", "LRUDQE", "M+7", "UM-12", "QEM+1"}) {
        std::string error;
        // Only the keys go back into text, so repeat counts are left out of the list. The tokens
        // are spelled in the order L, R, U, D, Q, E and then the mouse turn, since the comparison
        // is of exact text.
        EXPECT_EQ(tool::ReplayToken(ParseReplayKeys(token, error)->front().keys), token);
    }
}

} // namespace
} // namespace corvennel
