#include "level/level_file_name.h"

#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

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

TEST_F(FindLevelFileTest, PrefersTheExactSpellingThenNameOrder) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << "a Windows folder holds no two names that differ only in letter case";
    }
    Touch("mAze4.lvgrd");
    Touch("MAZE4.lvgrd");
    EXPECT_EQ(FindLevelFile(dir.path(), 4, LevelNameSpelling::Game), dir / "MAZE4.lvgrd");
    Touch("maze4.lvgrd");
    EXPECT_EQ(FindLevelFile(dir.path(), 4, LevelNameSpelling::Game), dir / "maze4.lvgrd");
}

TEST_F(FindLevelFileTest, NamesANewFileWithTheAskedSpelling) {
    Touch("maze12.lvgrd"); // another level whose name starts alike
    EXPECT_EQ(FindLevelFile(dir.path(), 1, LevelNameSpelling::Editor), dir / "Maze1.lvgrd");
    EXPECT_EQ(FindLevelFile(dir.path(), -1, LevelNameSpelling::Game), dir / "maze-1.lvgrd");
}

TEST_F(FindLevelFileTest, IgnoresDirectoriesWithALevelName) {
    std::filesystem::create_directory(dir / "MAZE5.lvgrd");
    EXPECT_EQ(FindLevelFile(dir.path(), 5, LevelNameSpelling::Game), dir / "maze5.lvgrd");
}

TEST_F(FindLevelFileTest, AMissingDirectoryGivesThePlainName) {
    EXPECT_EQ(FindLevelFile(dir / "gone", 2, LevelNameSpelling::Game),
              dir / "gone" / "maze2.lvgrd");
}

} // namespace
} // namespace corvennel
