/*
 * Checks modMap, which keeps the entrance, exit, colour and scroll offsets itself but works on a
 * grid owned elsewhere. SaveMaze writes that grid and the level fields to a file, LoadMaze
 * replaces them from one, and both answer 0 for success and 1 for failure. The ModMapTest cases
 * hand it the fixture's own grid_, except one that uses the default, EditorGrid(), a single grid
 * shared by the whole process. A load that fails must leave grid and members as they were, so a
 * later save writes what was held.
 */
#include "editor/mod_map.h"

#include "level/level_file.h"
#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace corvennel {
namespace {

namespace fs = std::filesystem;

// Reads raw bytes, so \r\n is compared as written. A missing file reads as empty text, which then
// fails the comparison with a real level.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A level with a little of everything: tiles, doors, keys, items and odd codes.
std::unique_ptr<LevelData> SampleLevel() {
    auto level = std::make_unique<LevelData>();
    level->grid.Fill(kEmptyCell);
    const std::int16_t codes[] = {0, 25, 550, 1000, 2000, 8000, 12000, 777, -5};
    int x = 0;
    for (std::int16_t code : codes) {
        level->grid.at(x, 200 - x) = code;
        x += 17;
    }
    level->entranceX = 1;
    level->entranceY = 2;
    level->exitX = 198;
    level->exitY = 197;
    level->mazeColor = 0x00336699;
    return level;
}

class ModMapTest : public ::testing::Test {
  protected:
    // Puts `level` into `map` and its grid the way the editor holds them.
    void Hold(const LevelData& level, modMap& map) {
        // Copies into the fixture's grid, so the map must have been built on grid_ for a save to
        // see these cells. MapX and MapY are left alone.
        grid_ = level.grid;
        map.EntranceX = level.entranceX;
        map.EntranceY = level.entranceY;
        map.ExitX = level.exitX;
        map.ExitY = level.exitY;
        map.lgMazeColor = level.mazeColor;
    }

    testing::TempDir temp_;
    const fs::path& dir_ = temp_.path();
    LevelGrid grid_;
};

TEST(EditorGridTest, StartsAsTileZeroEverywhere) {
    // Holds only while nothing in this process has loaded into the shared grid, so this has to run
    // before WorksOnTheEditorGridByDefault, which leaves a level in it.
    EXPECT_EQ(EditorGrid(), LevelGrid{});
    EXPECT_EQ(&EditorGrid(), &EditorGrid());
}

TEST(EditorGridTest, ClearEmptiesEveryCell) {
    auto grid = std::make_unique<LevelGrid>();
    grid->at(5, 6) = 550;
    // An empty cell is not tile 0: a new grid starts with zeros, and clearing turns those and the
    // 550 into kEmptyCell.
    ClearMaze(*grid);
    for (std::int16_t cell : grid->cells) {
        ASSERT_EQ(cell, kEmptyCell);
    }
}

TEST_F(ModMapTest, FreshObjectIsAllZero) {
    modMap map(dir_, grid_);
    EXPECT_EQ(map.EntranceX, 0);
    EXPECT_EQ(map.EntranceY, 0);
    EXPECT_EQ(map.ExitX, 0);
    EXPECT_EQ(map.ExitY, 0);
    EXPECT_EQ(map.lgMazeColor, 0);
    EXPECT_EQ(map.MapX, 0);
    EXPECT_EQ(map.MapY, 0);
}

TEST_F(ModMapTest, WorksOnTheEditorGridByDefault) {
    auto level = SampleLevel();
    WriteText(dir_ / "Maze1.lvgrd", FormatLevelText(*level));
    modMap map(dir_);
    EXPECT_EQ(map.LoadMaze(1), 0);
    EXPECT_EQ(EditorGrid(), level->grid);
}

TEST_F(ModMapTest, SaveWritesTheLevelFileTextUnderTheEditorsName) {
    auto level = SampleLevel();
    modMap map(dir_, grid_);
    Hold(*level, map);
    map.MapX = 300; // never written to the file
    ASSERT_EQ(map.SaveMaze(3), 0);
    EXPECT_EQ(ReadText(dir_ / "Maze3.lvgrd"), FormatLevelText(*level));
    ASSERT_EQ(map.SaveMaze(-2), 0);
    EXPECT_TRUE(fs::exists(dir_ / "Maze-2.lvgrd"));
}

TEST_F(ModMapTest, SaveThenLoadGivesTheSameLevelAndKeepsTheScrollOffsets) {
    auto level = SampleLevel();
    modMap saver(dir_, grid_);
    Hold(*level, saver);
    ASSERT_EQ(saver.SaveMaze(4), 0);

    // saver and loader share grid_, which still holds the sample after the save. Without this
    // refill a load that left the cells alone would pass.
    grid_.Fill(300);
    modMap loader(dir_, grid_);
    // The file has no place for the scroll offsets, so a load must not reset them.
    loader.MapX = 4382;
    loader.MapY = 25;
    ASSERT_EQ(loader.LoadMaze(4), 0);
    EXPECT_EQ(grid_, level->grid);
    EXPECT_EQ(loader.EntranceX, 1);
    EXPECT_EQ(loader.EntranceY, 2);
    EXPECT_EQ(loader.ExitX, 198);
    EXPECT_EQ(loader.ExitY, 197);
    EXPECT_EQ(loader.lgMazeColor, 0x00336699);
    EXPECT_EQ(loader.MapX, 4382);
    EXPECT_EQ(loader.MapY, 25);
}

TEST_F(ModMapTest, LoadFindsTheFileWhateverTheCaseOfItsName) {
    auto level = SampleLevel();
    WriteText(dir_ / "maze6.LVGRD", FormatLevelText(*level));
    modMap map(dir_, grid_);
    ASSERT_EQ(map.LoadMaze(6), 0);
    EXPECT_EQ(grid_, level->grid);
}

TEST_F(ModMapTest, SaveReplacesAFileWhoseNameDiffersOnlyInCase) {
    WriteText(dir_ / "maze5.lvgrd", "old");
    auto level = SampleLevel();
    modMap map(dir_, grid_);
    Hold(*level, map);
    ASSERT_EQ(map.SaveMaze(5), 0);
    EXPECT_EQ(ReadText(dir_ / "maze5.lvgrd"), FormatLevelText(*level));
    // No second spelling beside it; counted, since a file system that ignores
    // letter case would find "Maze5.lvgrd" in the old file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ModMapTest, ClearThenSaveWritesEmptyCellsAndTheUnchangedMembers) {
    modMap map(dir_, grid_);
    map.EntranceX = 7;
    map.ExitY = -3;
    map.lgMazeColor = 255;
    ClearMaze(grid_);
    ASSERT_EQ(map.SaveMaze(1), 0);
    std::string expected;
    for (int i = 0; i < kGridSize * kGridSize; ++i) {
        // kEmptyCell is stored as -1. After the cells come EntranceX, EntranceY, ExitX, ExitY and
        // the colour, each on a line ended by \r\n.
        expected += "-1\r\n";
    }
    expected += "7\r\n0\r\n0\r\n-3\r\n255\r\n";
    EXPECT_EQ(ReadText(dir_ / "Maze1.lvgrd"), expected);
}

TEST_F(ModMapTest, FailedLoadFollowedBySaveWritesWhatWasHeld) {
    grid_.at(10, 20) = 75;
    modMap map(dir_, grid_);
    // There is no file yet, so the load gives 1. The grid here is zeros apart from the 75, as
    // nothing has cleared it, and the save must write just that.
    EXPECT_EQ(map.LoadMaze(1), 1);
    ASSERT_EQ(map.SaveMaze(1), 0);
    auto expected = std::make_unique<LevelData>();
    expected->grid = grid_;
    EXPECT_EQ(ReadText(dir_ / "Maze1.lvgrd"), FormatLevelText(*expected));
}

// Broken level files: each must fail with result 1 and change nothing at all.
struct BrokenFile {
    const char* name;
    std::string (*text)(const std::string& good);
};

// end is the position just after the newline last found, 0 at the start, so the cut falls between
// lines: for 2 lines of "5\r\n6\r\n7\r\n" it is 6. Ask for no more lines than there are, or find
// returns npos and npos + 1 wraps round to 0.
std::string KeepLines(const std::string& good, int lines) {
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) {
        end = good.find('\n', end) + 1;
    }
    return good.substr(0, end);
}

const BrokenFile kBrokenFiles[] = {
    {"EndsAfterLine1000", [](const std::string& good) { return KeepLines(good, 1000); }},
    {"EndsBeforeTheColour", [](const std::string& good) { return KeepLines(good, 40405); }},
    {"CellOutOfRange",
     [](const std::string& good) { return "40000\r\n" + good.substr(good.find('\n') + 1); }},
    {"ColourOutOfRange",
     [](const std::string& good) { return KeepLines(good, 40405) + "2147483648\r\n"; }},
    {"NotANumber",
     [](const std::string& good) { return "x\r\n" + good.substr(good.find('\n') + 1); }},
    {"Empty", [](const std::string&) { return std::string(); }},
};

class ModMapBrokenFileTest : public ModMapTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(ModMapBrokenFileTest, LoadFailsAndChangesNothing) {
    auto level = SampleLevel();
    WriteText(dir_ / "Maze2.lvgrd", GetParam().text(FormatLevelText(*level)));
    grid_.Fill(125);
    modMap map(dir_, grid_);
    map.EntranceX = 9;
    map.lgMazeColor = 42;
    map.MapY = 50;
    EXPECT_EQ(map.LoadMaze(2), 1);
    // ASSERT stops at the first changed cell rather than reporting up to 40401 of them.
    for (std::int16_t cell : grid_.cells) {
        ASSERT_EQ(cell, 125);
    }
    EXPECT_EQ(map.EntranceX, 9);
    EXPECT_EQ(map.EntranceY, 0);
    EXPECT_EQ(map.lgMazeColor, 42);
    EXPECT_EQ(map.MapY, 50);
}

INSTANTIATE_TEST_SUITE_P(Files, ModMapBrokenFileTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModMapTest, LoadOfAMissingFileFails) {
    modMap map(dir_, grid_);
    EXPECT_EQ(map.LoadMaze(8), 1);
    EXPECT_EQ(grid_, LevelGrid{});
}

TEST_F(ModMapTest, SaveFailsWhenTheFileCannotBeWritten) {
    modMap nowhere(dir_ / "missing" / "dir", grid_);
    EXPECT_EQ(nowhere.SaveMaze(1), 1);

    // A directory in the way cannot be replaced by a level file.
    fs::create_directory(dir_ / "Maze9.lvgrd");
    modMap map(dir_, grid_);
    EXPECT_EQ(map.SaveMaze(9), 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "Maze9.lvgrd"));
    // The single entry is the Maze9.lvgrd directory, so the first save did not create "missing"
    // either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(ModMapTest, AFifoAtTheLevelsNameIsNeitherLoadedNorReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs in its folders";
#else
    ASSERT_EQ(::mkfifo((dir_ / "Maze6.lvgrd").c_str(), 0644), 0);
    modMap map(dir_, grid_);
    EXPECT_EQ(map.LoadMaze(6), 1) << "refused at once, without waiting for a writer";
    EXPECT_EQ(map.SaveMaze(6), 1);
    EXPECT_TRUE(fs::is_fifo(dir_ / "Maze6.lvgrd"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
#endif
}

TEST_F(ModMapTest, SaveThroughALinkedLevelWritesTheFileItNames) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << testing::kNoLinksOnWindows;
    }
    fs::create_directory(dir_ / "kept");
    WriteText(dir_ / "kept" / "level.txt", "old");
    // A relative target is resolved from the link's folder. A save that renamed a new file over
    // the name would turn the link into a plain file and leave "old" in the target.
    fs::create_symlink("kept/level.txt", dir_ / "Maze7.lvgrd");
    auto level = SampleLevel();
    modMap map(dir_, grid_);
    Hold(*level, map);
    ASSERT_EQ(map.SaveMaze(7), 0);
    EXPECT_TRUE(fs::is_symlink(dir_ / "Maze7.lvgrd"));
    EXPECT_EQ(ReadText(dir_ / "kept" / "level.txt"), FormatLevelText(*level));
}

TEST_F(ModMapTest, SavesIntoThePlayersFolderAndLoadsFromItBeforeTheShippedLevels) {
    const fs::path own = dir_ / "data" / "corvennel" / "levels";
    const fs::path shipped = dir_ / "shipped";
    fs::create_directory(shipped);
    auto level = SampleLevel();
    WriteText(shipped / "maze2.lvgrd", FormatLevelText(*level));
    WriteText(shipped / "maze3.lvgrd", FormatLevelText(*level));

    // own comes first in the search and takes the saves. The test has not created it, so level 2
    // loads from shipped and the save has to make the folder.
    modMap map(LevelFolders({own, shipped}, own, true), grid_);
    ASSERT_EQ(map.LoadMaze(2), 0);
    EXPECT_EQ(map.lgMazeColor, 0x00336699) << "the shipped level 2";
    map.lgMazeColor = 0x00010203;
    ASSERT_EQ(map.SaveMaze(2), 0);
    EXPECT_EQ(ReadText(shipped / "maze2.lvgrd"), FormatLevelText(*level)) << "shipped file kept";
    ASSERT_TRUE(fs::exists(own / "Maze2.lvgrd"));

    map.lgMazeColor = 0;
    ASSERT_EQ(map.LoadMaze(2), 0);
    EXPECT_EQ(map.lgMazeColor, 0x00010203) << "the player's level 2 shadows the shipped one";
    // own now exists but has no level 3, so the search goes on to shipped.
    ASSERT_EQ(map.LoadMaze(3), 0);
    EXPECT_EQ(map.lgMazeColor, 0x00336699) << "the shipped level 3";
}

} // namespace
} // namespace corvennel
