/*
 * Checks how a level number becomes a path, for reading and for saving. The fixture makes two real
 * folders in a temporary directory, a test adds or removes what it needs there, and a LevelFolders
 * over them answers Find or PrepareSave. Reading goes through the folders in order and takes the
 * first match, whatever its case, while saving looks at the save folder alone.
 */
#include "level/level_folders.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace corvennel {
namespace {

namespace fs = std::filesystem;

// Two folders searched in order: the player's own, then the shipped levels.
class LevelFoldersTest : public ::testing::Test {
  protected:
    LevelFoldersTest() {
        fs::create_directory(own());
        fs::create_directory(shipped());
    }
    fs::path own() const { return root / "own"; }
    fs::path shipped() const { return root / "shipped"; }
    LevelFolders Folders() const { return LevelFolders({own(), shipped()}, own(), true); }
    // The stream is a temporary, so the file is written and closed when the statement ends. It
    // makes no folders: the parent must exist.
    static void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

    testing::TempDir root;
};

TEST_F(LevelFoldersTest, FindsALevelInTheFirstFolderThatHoldsIt) {
    struct Case {
        std::vector<std::string> ownFiles;
        std::vector<std::string> shippedFiles;
        const char* expected; // "own/..." or "shipped/..."
    };
    const Case cases[] = {
        {{"maze3.lvgrd"}, {"maze3.lvgrd"}, "own/maze3.lvgrd"},
        {{}, {"maze3.lvgrd"}, "shipped/maze3.lvgrd"},
        {{"MAZE3.LVGRD"}, {"maze3.lvgrd"}, "own/MAZE3.LVGRD"},
        {{"maze4.lvgrd"}, {"Maze3.lvgrd"}, "shipped/Maze3.lvgrd"},
        {{}, {}, "own/maze3.lvgrd"},
    };
    for (const Case& c : cases) {
        // Emptying both folders keeps the cases apart: own/maze3.lvgrd left from the first case
        // would win in the second, which expects the shipped file.
        fs::remove_all(own());
        fs::remove_all(shipped());
        fs::create_directory(own());
        fs::create_directory(shipped());
        for (const std::string& name : c.ownFiles) {
            Touch(own() / name);
        }
        for (const std::string& name : c.shippedFiles) {
            Touch(shipped() / name);
        }
        // In the last case neither folder holds level 3, and the answer is still a path in the
        // first folder, though no such file exists.
        EXPECT_EQ(Folders().Find(3, LevelNameSpelling::Game), root / c.expected) << c.expected;
    }
}

TEST_F(LevelFoldersTest, ADirectoryWithALevelsNameDoesNotShadowTheShippedLevel) {
    fs::create_directory(own() / "maze5.lvgrd");
    Touch(shipped() / "maze5.lvgrd");
    EXPECT_EQ(Folders().Find(5, LevelNameSpelling::Game), shipped() / "maze5.lvgrd");
}

TEST_F(LevelFoldersTest, AMissingFolderIsPassedOver) {
    fs::remove_all(own());
    Touch(shipped() / "maze2.lvgrd");
    EXPECT_EQ(Folders().Find(2, LevelNameSpelling::Editor), shipped() / "maze2.lvgrd");
}

TEST_F(LevelFoldersTest, SaveMakesTheSaveFolderWithItsParents) {
    const fs::path deep = root / "data" / "corvennel" / "levels";
    const LevelFolders folders({deep, shipped()}, deep, true);
    EXPECT_EQ(folders.PrepareSave(7, LevelNameSpelling::Editor), deep / "Maze7.lvgrd");
    EXPECT_TRUE(fs::is_directory(deep));
}

TEST_F(LevelFoldersTest, SaveReplacesACaseVariantInTheSaveFolderOnly) {
    Touch(own() / "MAZE6.lvgrd");
    Touch(shipped() / "maze8.lvgrd");
    // Level 6 keeps the spelling found on disk. Level 8 exists only among the shipped levels, so
    // it gets the editor's spelling in the save folder.
    EXPECT_EQ(Folders().PrepareSave(6, LevelNameSpelling::Editor), own() / "MAZE6.lvgrd");
    EXPECT_EQ(Folders().PrepareSave(8, LevelNameSpelling::Editor), own() / "Maze8.lvgrd");
}

TEST_F(LevelFoldersTest, SaveGivesNoFileWhenTheSaveFolderCannotBeMade) {
    // A regular file where a parent folder is needed makes creating the folder fail, and the empty
    // path reports it.
    Touch(root / "blocked");
    const LevelFolders folders({root / "blocked" / "levels"}, root / "blocked" / "levels", true);
    EXPECT_EQ(folders.PrepareSave(1, LevelNameSpelling::Editor), fs::path());
}

TEST_F(LevelFoldersTest, OneFolderHoldsTheLevelsAndTakesTheSavesAsItIs) {
    const LevelFolders folders(root / "gone");
    EXPECT_EQ(folders.searched, std::vector<fs::path>{root / "gone"});
    EXPECT_EQ(folders.saveFolder, root / "gone");
    EXPECT_EQ(folders.PrepareSave(1, LevelNameSpelling::Editor), root / "gone" / "Maze1.lvgrd");
    EXPECT_FALSE(fs::exists(root / "gone")) << "a program's own folder is never made";
}

} // namespace
} // namespace corvennel
