/*
 * Checks the steps between a level number and its file: spelling the name, reading the number back
 * out of a name, and finding the file in a folder. FindLevelFile answers with a file that is
 * there, in whatever letter case, and otherwise with the name a new file would get in the spelling
 * asked for.
 */
#include "level/level_file_name.h"

#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace corvennel {
namespace {

TEST(LevelFileName, SpellsTheNumberPlainly) {
    const std::tuple<std::int16_t, LevelNameSpelling, const char*> cases[] = {
        {3, LevelNameSpelling::Game, "maze3.lvgrd"},
        {3, LevelNameSpelling::Editor, "Maze3.lvgrd"},
        {0, LevelNameSpelling::Editor, "Maze0.lvgrd"},
        {-2, LevelNameSpelling::Editor, "Maze-2.lvgrd"},
        {32767, LevelNameSpelling::Game, "maze32767.lvgrd"},
        {-32768, LevelNameSpelling::Game, "maze-32768.lvgrd"},
    };
    for (const auto& [level, spelling, name] : cases) {
        EXPECT_EQ(LevelFileName(level, spelling), name);
    }
}

TEST(LevelFileName, ReadsTheLevelBackFromAnySpellingOfTheName) {
    // Letter case is free, but the digits must stand as LevelFileName writes them, so maze03 and
    // maze+3 name no level. 40000 is past the 32767 that 16 bits hold and is refused, not wrapped.
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"maze3.lvgrd", 3},
        {"MAZE3.LVGRD", 3},
        {"Maze-2.lvgrd", -2},
        {"maze0.lvgrd", 0},
        {"maze32767.lvgrd", 32767},
        {"maze03.lvgrd", std::nullopt},
        {"maze+3.lvgrd", std::nullopt},
        {"maze.lvgrd", std::nullopt},
        {"maze3.lvgrd~", std::nullopt},
        {"maze40000.lvgrd", std::nullopt},
        {"level3.lvgrd", std::nullopt},
    };
    for (const auto& [name, level] : cases) {
        EXPECT_EQ(LevelOfFileName(name), level) << name;
    }
}

class FindLevelFileTest : public ::testing::Test {
  protected:
    void Touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    testing::TempDir dir;
};

TEST_F(FindLevelFileTest, FindsAFileWhateverItsLetterCase) {
    Touch("MAZE7.LVGRD");
    EXPECT_EQ(FindLevelFile(dir.path(), 7, LevelNameSpelling::Game), dir / "MAZE7.LVGRD");
    EXPECT_EQ(FindLevelFile(dir.path(), 7, LevelNameSpelling::Editor), dir / "MAZE7.LVGRD");
}

TEST_F(FindLevelFileTest, TakesTheNewestSpellingThenNameOrderWhateverTheSpellingAsked) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << "a Windows folder holds no two names that differ only in letter case";
    }
    // One shared time, set by hand, leaves only the name to decide. Capitals sort before small
    // letters, so MAZE4 wins although it is neither the first file made nor a spelling that was
    // asked for.
    const auto then = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"mAze4.lvgrd", "MAZE4.lvgrd", "maze4.lvgrd"}) {
        Touch(name);
        std::filesystem::last_write_time(dir / name, then);
    }
    for (const auto spelling : {LevelNameSpelling::Game, LevelNameSpelling::Editor}) {
        EXPECT_EQ(FindLevelFile(dir.path(), 4, spelling), dir / "MAZE4.lvgrd") << "same time";
    }
    // One minute newer is enough to beat the name order that decided above.
    std::filesystem::last_write_time(dir / "mAze4.lvgrd", then + std::chrono::minutes(1));
    for (const auto spelling : {LevelNameSpelling::Game, LevelNameSpelling::Editor}) {
        EXPECT_EQ(FindLevelFile(dir.path(), 4, spelling), dir / "mAze4.lvgrd") << "newest";
    }
}

TEST_F(FindLevelFileTest, NamesANewFileWithTheAskedSpelling) {
    Touch("maze12.lvgrd"); // another level whose name starts alike
    EXPECT_EQ(FindLevelFile(dir.path(), 1, LevelNameSpelling::Editor), dir / "Maze1.lvgrd");
    EXPECT_EQ(FindLevelFile(dir.path(), -1, LevelNameSpelling::Game), dir / "maze-1.lvgrd");
}

TEST_F(FindLevelFileTest, IgnoresDirectoriesWithALevelName) {
    // The name matches but a directory is no level file, so the answer is the plain name for a new
    // one.
    std::filesystem::create_directory(dir / "MAZE5.lvgrd");
    EXPECT_EQ(FindLevelFile(dir.path(), 5, LevelNameSpelling::Game), dir / "maze5.lvgrd");
}

TEST_F(FindLevelFileTest, AMissingDirectoryGivesThePlainName) {
    EXPECT_EQ(FindLevelFile(dir / "gone", 2, LevelNameSpelling::Game),
              dir / "gone" / "maze2.lvgrd");
}

} // namespace
} // namespace corvennel
