/*
 * Checks SaveMaze and LoadMaze against real files in a temporary folder. A level is built in
 * memory and saved or written out as text; then the bytes on disk are compared with
 * FormatLevelText, or the loaded level with the one expected. Failing loads start from known
 * values, so a half-applied file would show. Later tests put a directory, a FIFO or a link at the
 * level's name, and search two folders in order.
 */
#include "editor/maze_file.h"

#include "editor/maze_document.h"
#include "level/cell_codes.h"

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

// Binary mode keeps the \r\n line ends as they are on disk, which the byte-for-byte comparisons
// need. A file that cannot be opened gives an empty string, not a failure.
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
        // Places the nine codes down a diagonal from (0, 200) over (17, 183) to (136, 64). No two
        // of these cells mirror each other across x = y, so a swap of the coordinates would change
        // the grid.
        level->grid.at(x, 200 - x) = code;
        x += 17;
    }
    level->EntranceX = 1;
    level->EntranceY = 2;
    level->ExitX = 198;
    level->ExitY = 197;
    level->lgMazeColor = 0x00336699;
    return level;
}

class MazeFileTest : public ::testing::Test {
  protected:
    testing::TempDir temp_;
    const fs::path& dir_ = temp_.path();
};

TEST_F(MazeFileTest, SaveWritesTheLevelFileTextUnderTheEditorsName) {
    auto level = SampleLevel();
    ASSERT_TRUE(SaveMaze(dir_, 3, *level));
    EXPECT_EQ(ReadText(dir_ / "Maze3.lvgrd"), FormatLevelText(*level));
    ASSERT_TRUE(SaveMaze(dir_, -2, *level));
    EXPECT_TRUE(fs::exists(dir_ / "Maze-2.lvgrd"));
}

TEST_F(MazeFileTest, SaveThenLoadGivesTheSameLevel) {
    auto level = SampleLevel();
    ASSERT_TRUE(SaveMaze(dir_, 4, *level));
    auto loaded = std::make_unique<LevelData>();
    // Code 300 is not in the sample, so a cell that the load skipped would show up as different.
    loaded->grid.Fill(300);
    ASSERT_TRUE(LoadMaze(dir_, 4, *loaded));
    EXPECT_EQ(*loaded, *level);
}

TEST_F(MazeFileTest, LoadFindsTheFileWhateverTheCaseOfItsName) {
    auto level = SampleLevel();
    WriteText(dir_ / "maze6.LVGRD", FormatLevelText(*level));
    auto loaded = std::make_unique<LevelData>();
    ASSERT_TRUE(LoadMaze(dir_, 6, *loaded));
    EXPECT_EQ(loaded->grid, level->grid);
}

TEST_F(MazeFileTest, SaveReplacesAFileWhoseNameDiffersOnlyInCase) {
    WriteText(dir_ / "maze5.lvgrd", "old");
    auto level = SampleLevel();
    ASSERT_TRUE(SaveMaze(dir_, 5, *level));
    EXPECT_EQ(ReadText(dir_ / "maze5.lvgrd"), FormatLevelText(*level));
    // No second spelling beside it; counted, since a file system that ignores
    // letter case would find "Maze5.lvgrd" in the old file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(MazeFileTest, ClearedCellsAreWrittenEmptyBeforeTheLevelFields) {
    auto level = std::make_unique<LevelData>();
    level->grid.Fill(kEmptyCell);
    level->EntranceX = 7;
    level->ExitY = -3;
    level->lgMazeColor = 255;
    ASSERT_TRUE(SaveMaze(dir_, 1, *level));
    std::string expected;
    // One line per cell, then EntranceX, EntranceY, ExitX, ExitY and the colour; the two fields
    // left unset come out as 0. The last line ends in \r\n too.
    for (int i = 0; i < kGridSize * kGridSize; ++i) {
        expected += "-1\r\n";
    }
    expected += "7\r\n0\r\n0\r\n-3\r\n255\r\n";
    EXPECT_EQ(ReadText(dir_ / "Maze1.lvgrd"), expected);
}

TEST_F(MazeFileTest, AMazeThatFailsToLoadIsSavedAsItWasHeld) {
    MazeDocument doc(dir_);
    doc.EditCell(MapAction::Paint, {10, 20}, 75);
    // The folder is still empty, so there is no level 1 to load; the painted cell has to survive
    // that and reach the file.
    EXPECT_FALSE(doc.Load(1));
    ASSERT_TRUE(doc.Save(1));
    auto expected = std::make_unique<LevelData>();
    expected->grid.Fill(kEmptyCell);
    expected->grid.at(10, 20) = 75;
    EXPECT_EQ(ReadText(dir_ / "Maze1.lvgrd"), FormatLevelText(*expected));
}

// Broken level files: each must fail and change nothing at all.
struct BrokenFile {
    const char* name;
    std::string (*text)(const std::string& good);
};

// Steps from newline to newline and cuts after the last one counted, so the kept text still ends
// in \r\n. The text must hold at least that many lines: find would otherwise give npos, and npos +
// 1 wraps to 0, which starts again at the top.
std::string KeepLines(const std::string& good, int lines) {
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) {
        end = good.find('\n', end) + 1;
    }
    return good.substr(0, end);
}

// A whole file has 40406 lines: 201 times 201 = 40401 cells, four coordinates and the colour, so
// keeping 40405 drops just the colour. 40000 is above 32767, the most a 16-bit cell holds, and
// 2147483648 is one above the largest 32-bit signed number. In the colour cases the lines before
// the fault are valid, so a loader that stored values while reading would have changed the grid by
// then.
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

class MazeFileBrokenTest : public MazeFileTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(MazeFileBrokenTest, LoadFailsAndChangesNothing) {
    auto level = SampleLevel();
    WriteText(dir_ / "Maze2.lvgrd", GetParam().text(FormatLevelText(*level)));
    auto held = std::make_unique<LevelData>();
    held->grid.Fill(125);
    held->EntranceX = 9;
    held->lgMazeColor = 42;
    const auto before = std::make_unique<LevelData>(*held);
    std::string why;
    EXPECT_FALSE(LoadMaze(dir_, 2, *held, &why));
    EXPECT_EQ(*held, *before);
    EXPECT_EQ(why.rfind("Maze2.lvgrd", 0), 0u) << why;
}

INSTANTIATE_TEST_SUITE_P(Files, MazeFileBrokenTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MazeFileTest, LoadOfAMissingFileFails) {
    auto held = std::make_unique<LevelData>();
    EXPECT_FALSE(LoadMaze(dir_, 8, *held));
    EXPECT_EQ(*held, LevelData{});
}

TEST_F(MazeFileTest, SaveFailsWhenTheFileCannotBeWritten) {
    auto level = SampleLevel();
    EXPECT_FALSE(SaveMaze(dir_ / "missing" / "dir", 1, *level));

    // A directory in the way cannot be replaced by a level file.
    fs::create_directory(dir_ / "Maze9.lvgrd");
    EXPECT_FALSE(SaveMaze(dir_, 9, *level));
    EXPECT_TRUE(fs::is_directory(dir_ / "Maze9.lvgrd"));
    // The one entry is the directory made above, so the first save did not create "missing" on its
    // way to failing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(MazeFileTest, AFifoAtTheLevelsNameIsNeitherLoadedNorReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs in its folders";
#else
    // Opening a FIFO for reading normally blocks until a writer comes, so a load that simply
    // opened the name would hang the test.
    ASSERT_EQ(::mkfifo((dir_ / "Maze6.lvgrd").c_str(), 0644), 0);
    auto level = SampleLevel();
    EXPECT_FALSE(LoadMaze(dir_, 6, *level)) << "refused at once, without waiting for a writer";
    EXPECT_FALSE(SaveMaze(dir_, 6, *level));
    EXPECT_TRUE(fs::is_fifo(dir_ / "Maze6.lvgrd"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
#endif
}

TEST_F(MazeFileTest, SaveThroughALinkedLevelWritesTheFileItNames) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << testing::kNoLinksOnWindows;
    }
    fs::create_directory(dir_ / "kept");
    WriteText(dir_ / "kept" / "level.txt", "old");
    fs::create_symlink("kept/level.txt", dir_ / "Maze7.lvgrd");
    auto level = SampleLevel();
    ASSERT_TRUE(SaveMaze(dir_, 7, *level));
    // Renaming a new file over the link would leave a plain file here and "old" in kept/level.txt.
    EXPECT_TRUE(fs::is_symlink(dir_ / "Maze7.lvgrd"));
    EXPECT_EQ(ReadText(dir_ / "kept" / "level.txt"), FormatLevelText(*level));
}

TEST_F(MazeFileTest, SavesIntoThePlayersFolderAndLoadsFromItBeforeTheShippedLevels) {
    const fs::path own = dir_ / "data" / "corvennel" / "levels";
    const fs::path shipped = dir_ / "shipped";
    fs::create_directory(shipped);
    auto level = SampleLevel();
    WriteText(shipped / "maze2.lvgrd", FormatLevelText(*level));
    WriteText(shipped / "maze3.lvgrd", FormatLevelText(*level));

    // Folders are searched in the order listed, own before shipped, and saves go to own. The test
    // does not create own, so the first load has to get past its absence and the save has to make
    // it.
    const LevelFolders folders({own, shipped}, own, true);
    auto held = std::make_unique<LevelData>();
    ASSERT_TRUE(LoadMaze(folders, 2, *held));
    EXPECT_EQ(held->lgMazeColor, 0x00336699) << "the shipped level 2";
    held->lgMazeColor = 0x00010203;
    ASSERT_TRUE(SaveMaze(folders, 2, *held));
    EXPECT_EQ(ReadText(shipped / "maze2.lvgrd"), FormatLevelText(*level)) << "shipped file kept";
    ASSERT_TRUE(fs::exists(own / "Maze2.lvgrd"));

    held->lgMazeColor = 0;
    ASSERT_TRUE(LoadMaze(folders, 2, *held));
    EXPECT_EQ(held->lgMazeColor, 0x00010203) << "the player's level 2 shadows the shipped one";
    // Level 3 exists in shipped alone: the fallback is decided per level, even with own now in
    // place.
    ASSERT_TRUE(LoadMaze(folders, 3, *held));
    EXPECT_EQ(held->lgMazeColor, 0x00336699) << "the shipped level 3";
}

} // namespace
} // namespace corvennel
