/*
 * Checks loading a level into a GameState by number from one folder, by number through a list of
 * folders, and straight from memory. The fixture writes level files into its own temporary
 * directory with WriteLevelFile; the tests then load them and compare the grid, the entrance and
 * exit and the colour. A load either replaces these together or returns false and leaves them as
 * they were, and the error then tells the line and the reason.
 */
#include "game/load_level.h"

#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace corvennel {
namespace {

using testing::LevelFromPicture;
using testing::TempDir;

class LoadLevelTest : public ::testing::Test {
  protected:
    // When writing fails, ASSERT_TRUE returns only from this helper; the test itself goes on to
    // its own load.
    void Save(const std::string& name, const LevelData& level) {
        ASSERT_TRUE(WriteLevelFile(dir / name, level));
    }
    // A state that plainly holds another level, to see what a load changes.
    void FillWithOldLevel() {
        state->GameGrid.Fill(9);
        state->EntranceX = state->EntranceY = state->ExitX = state->ExitY = 77;
        state->lgMazeColor = 0x123456;
    }

    TempDir dir;
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
};

TEST_F(LoadLevelTest, LoadsCodesFieldsAndMarksTheExitEvenOverAWall) {
    LevelData level = LevelFromPicture({
        "#####",
        "#E.X#",
        "#####",
    });
    // Both special cells get a code under them because they are treated differently: the exit cell
    // is overwritten with kExitDoorCode, while the entrance cell keeps its own code, here 3000
    // loaded as 24.
    level.grid.at(3, 1) = 25;   // a wall where the exit is
    level.grid.at(1, 1) = 3000; // a door on the entrance cell
    Save("maze3.lvgrd", level);

    ASSERT_TRUE(LoadLevel(*state, dir.path(), 3));
    EXPECT_EQ(state->GameGrid.at(0, 0), 2);
    EXPECT_EQ(state->GameGrid.at(2, 1), 0);
    EXPECT_EQ(state->GameGrid.at(3, 1), kExitDoorCode);
    EXPECT_EQ(state->GameGrid.at(1, 1), 24) << "the entrance keeps its code";
    EXPECT_EQ(state->GameGrid.at(100, 100), 0);
    EXPECT_EQ(std::tuple(state->EntranceX, state->EntranceY, state->ExitX, state->ExitY),
              std::tuple(1, 1, 3, 1));
    EXPECT_EQ(state->lgMazeColor, 0x00336699);
}

TEST_F(LoadLevelTest, FindsLevelsByNumberWhateverTheSpelling) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, "maze0.lvgrd"}, {-2, "maze-2.lvgrd"}, {5, "Maze5.lvgrd"}, {6, "MAZE6.LVGRD"}};
    for (const auto& [number, name] : cases) {
        LevelData level = LevelFromPicture({"E#X"});
        // The colour doubles as a tag for the file, so the check below shows that the number found
        // this spelling and not a file saved in an earlier round.
        level.lgMazeColor = number;
        Save(name, level);
        ASSERT_TRUE(LoadLevel(*state, dir.path(), number)) << name;
        EXPECT_EQ(state->lgMazeColor, number);
    }
}

TEST_F(LoadLevelTest, AFailedLoadChangesNothing) {
    LevelData outside = LevelFromPicture({"E.X"});
    outside.ExitX = 201;
    Save("maze1.lvgrd", outside);
    LevelData negative = LevelFromPicture({"E.X"});
    negative.ExitY = -1;
    Save("maze2.lvgrd", negative);
    std::ofstream(dir / "maze3.lvgrd", std::ios::binary) << "25\r\n25\r\n";
    std::ofstream(dir / "maze4.lvgrd", std::ios::binary) << "25\r\n40000\r\n";

    // Pairs of level number and expected error line. An exit outside the grid gives 40404 whether
    // its x or its y is wrong, and level 9 has no file at all, which gives 0.
    const std::pair<std::int16_t, int> cases[] = {{1, 40404}, {2, 40404}, {3, 3}, {4, 2}, {9, 0}};
    for (const auto& [number, line] : cases) {
        FillWithOldLevel();
        const auto before = std::make_unique<GameState>(*state);
        LevelFileError error;
        EXPECT_FALSE(LoadLevel(*state, dir.path(), number, &error)) << "level " << number;
        EXPECT_EQ(error.line, line) << "level " << number << ": " << error.reason;
        EXPECT_EQ(state->GameGrid, before->GameGrid) << "level " << number;
        EXPECT_EQ(std::tuple(state->EntranceX, state->EntranceY, state->ExitX, state->ExitY,
                             state->lgMazeColor),
                  std::tuple(before->EntranceX, before->EntranceY, before->ExitX, before->ExitY,
                             before->lgMazeColor));
    }
}

TEST_F(LoadLevelTest, TheExitMayLieOnTheGridsLastCell) {
    LevelData level = LevelFromPicture({"E"});
    // 200 is the highest index on both axes; an exit at 201 is refused in the test above.
    level.ExitX = level.ExitY = 200;
    Save("maze1.lvgrd", level);
    ASSERT_TRUE(LoadLevel(*state, dir.path(), 1));
    EXPECT_EQ(state->GameGrid.at(200, 200), kExitDoorCode);
}

TEST_F(LoadLevelTest, ALevelInMemoryLoadsAsItsFileDoes) {
    LevelData level = LevelFromPicture({
        "#####",
        "#E.X#",
        "#####",
    });
    level.grid.at(3, 1) = 1000;
    Save("maze3.lvgrd", level);
    ASSERT_TRUE(LoadLevel(*state, dir.path(), 3));
    auto fromMemory = std::make_unique<GameState>();
    ASSERT_TRUE(LoadLevelData(*fromMemory, level));
    EXPECT_EQ(fromMemory->GameGrid, state->GameGrid);
    EXPECT_EQ(std::tuple(fromMemory->EntranceX, fromMemory->EntranceY, fromMemory->ExitX,
                         fromMemory->ExitY, fromMemory->lgMazeColor),
              std::tuple(state->EntranceX, state->EntranceY, state->ExitX, state->ExitY,
                         state->lgMazeColor));

    level.ExitX = -1;
    // fromMemory already holds a loaded level, so the refused load has something to spoil: its
    // exit must stay at x = 3.
    const auto before = std::make_unique<GameState>(*fromMemory);
    LevelFileError error;
    EXPECT_FALSE(LoadLevelData(*fromMemory, level, &error));
    EXPECT_EQ(error.reason, "the exit (-1, 1) lies outside the grid");
    EXPECT_EQ(fromMemory->GameGrid, before->GameGrid);
    EXPECT_EQ(fromMemory->ExitX, 3);
}

TEST_F(LoadLevelTest, ThePlayersLevelShadowsTheShippedOneEvenWhenBroken) {
    std::filesystem::create_directory(dir / "own");
    std::filesystem::create_directory(dir / "shipped");
    const LevelFolders folders({dir / "own", dir / "shipped"}, dir / "own", true);
    LevelData shipped = LevelFromPicture({"E.X"});
    shipped.lgMazeColor = 1;
    LevelData own = LevelFromPicture({"E.X"});
    own.lgMazeColor = 2;
    for (int number : {4, 5, 6}) {
        Save("shipped/maze" + std::to_string(number) + ".lvgrd", shipped);
    }
    Save("own/MAZE4.lvgrd", own);
    // One line is too short for a level. The shipped level 6 is intact, so falling back to it
    // would make the load below succeed.
    std::ofstream(dir / "own" / "maze6.lvgrd", std::ios::binary) << "25\r\n";

    ASSERT_TRUE(LoadLevel(*state, folders, 4));
    EXPECT_EQ(state->lgMazeColor, 2) << "the player's level 4";
    ASSERT_TRUE(LoadLevel(*state, folders, 5));
    EXPECT_EQ(state->lgMazeColor, 1) << "the shipped level 5";
    EXPECT_FALSE(LoadLevel(*state, folders, 6)) << "the player's broken level 6";
    EXPECT_EQ(state->lgMazeColor, 1);
}

} // namespace
} // namespace corvennel
