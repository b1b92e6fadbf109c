/*
 * Checks which folders the game takes its shipped files and levels from, and where it saves.
 * FindShippedFiles chooses between the program's own folder and the share folder by looking for
 * textures.bmp. LevelFoldersOf turns such an answer and the player's folder into a search list, a
 * save folder and a flag to make that folder. FindGameFolders gives the whole result at once, and
 * FindGameFoldersOnWindows follows a rule of its own, which turns on whether the program's folder
 * takes new files.
 */
#include "level/install_folders.h"

#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace corvennel {
namespace {

namespace fs = std::filesystem;

// Why the XDG cases skip themselves on Windows.
constexpr const char* kLinuxFoldersOnly =
    "the XDG folders are the Linux rule: \"/data\" names no drive on Windows, where the game "
    "keeps its levels by FindGameFoldersOnWindows";

// An install tree: the program in bin/, its share folder beside bin/.
class ShippedFilesTest : public ::testing::Test {
  protected:
    // Both folders exist from the start but hold no atlas until a test puts one there, so it is
    // the file that decides and not the folder.
    ShippedFilesTest() {
        fs::create_directories(bin());
        fs::create_directories(share());
    }
    fs::path bin() const { return root / "usr" / "bin"; }
    fs::path share() const { return root / "usr" / "share" / "corvennel"; }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a search looks for it.
    static void PutAtlas(const fs::path& folder) { std::ofstream(folder / "textures.bmp") << "x"; }

    const fs::path kShareFromProgram = fs::path("..") / "share" / "corvennel";
    testing::TempDir root;
};

TEST_F(ShippedFilesTest, AProgramWithItsFilesBesideItUsesItsOwnFolder) {
    // With an atlas in both places the program's own folder must win, which shows the order of the
    // search.
    PutAtlas(bin());
    PutAtlas(share());
    const ShippedFiles found = FindShippedFiles(bin(), kShareFromProgram);
    EXPECT_EQ(found.folder, bin());
    EXPECT_FALSE(found.installed);
}

TEST_F(ShippedFilesTest, AnInstalledProgramUsesTheShareFolder) {
    PutAtlas(share());
    const ShippedFiles found = FindShippedFiles(bin(), kShareFromProgram);
    // Paths compare by their spelling, so the answer must come back tidied:
    // usr/bin/../share/corvennel would not equal share().
    EXPECT_EQ(found.folder, share());
    EXPECT_TRUE(found.installed);
}

TEST_F(ShippedFilesTest, WithNoAtlasAnywhereTheProgramsFolderIsUsed) {
    // An empty share path must end the same way as a share folder that holds no atlas.
    for (const fs::path& shareFromProgram : {kShareFromProgram, fs::path()}) {
        const ShippedFiles found = FindShippedFiles(bin(), shareFromProgram);
        EXPECT_EQ(found.folder, bin());
        EXPECT_FALSE(found.installed);
    }
}

TEST_F(ShippedFilesTest, AnInstalledGameTakesItsFilesFromShareAndItsLevelsFromThePlayerFirst) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << kLinuxFoldersOnly;
    }
    PutAtlas(share());
    const GameFolders folders = FindGameFolders(bin(), kShareFromProgram, "/data", "/home/p");
    EXPECT_EQ(folders.shipped, share());
    EXPECT_EQ(folders.levels.searched, (std::vector<fs::path>{"/data/corvennel/levels", share()}));
    EXPECT_EQ(folders.levels.saveFolder, "/data/corvennel/levels");
}

TEST_F(ShippedFilesTest, AGameInItsBuildFolderKeepsEverythingThere) {
    // The player's folders are passed in here too and must not turn up in the result, since the
    // atlas beside the program settles the matter.
    PutAtlas(bin());
    const GameFolders folders = FindGameFolders(bin(), kShareFromProgram, "/data", "/home/p");
    EXPECT_EQ(folders.shipped, bin());
    EXPECT_EQ(folders.levels.searched, std::vector<fs::path>{bin()});
    EXPECT_EQ(folders.levels.saveFolder, bin());
}

TEST(PlayerLevelFolderTest, FollowsXdgDataHomeThenHome) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << kLinuxFoldersOnly;
    }
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<fs::path> expected;
    };
    // A relative path counts as no answer: relative/data gives way to the folder under HOME, and
    // home/p as HOME leaves no folder at all.
    const Case cases[] = {
        {"/data", "/home/p", fs::path("/data/corvennel/levels")},
        {"", "/home/p", fs::path("/home/p/.local/share/corvennel/levels")},
        {"relative/data", "/home/p", fs::path("/home/p/.local/share/corvennel/levels")},
        {"/data", "", fs::path("/data/corvennel/levels")},
        {"", "", std::nullopt},
        {"", "home/p", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerLevelFolder(c.xdgDataHome, c.home), c.expected)
            << "XDG_DATA_HOME=" << c.xdgDataHome << " HOME=" << c.home;
    }
}

TEST(LevelFoldersOfTest, AGameRunFromItsOwnFolderKeepsItsLevelsThere) {
    const LevelFolders folders =
        LevelFoldersOf({"/build/bin", false}, fs::path("/home/p/.local/share/corvennel/levels"));
    EXPECT_EQ(folders.searched, std::vector<fs::path>{"/build/bin"});
    EXPECT_EQ(folders.saveFolder, "/build/bin");
    EXPECT_FALSE(folders.makeSaveFolder);
}

TEST(LevelFoldersOfTest, AnInstalledGameSearchesThePlayersFolderFirstAndSavesThere) {
    const fs::path own("/home/p/.local/share/corvennel/levels");
    const LevelFolders folders = LevelFoldersOf({"/usr/share/corvennel", true}, own);
    // The comparison covers the order as well: the player's folder has to stand before the shipped
    // one.
    EXPECT_EQ(folders.searched, (std::vector<fs::path>{own, "/usr/share/corvennel"}));
    EXPECT_EQ(folders.saveFolder, own);
    EXPECT_TRUE(folders.makeSaveFolder);
}

TEST(LevelFoldersOfTest, AnInstalledGameWithoutAPlayersFolderHasOnlyTheShippedLevels) {
    const LevelFolders folders = LevelFoldersOf({"/usr/share/corvennel", true}, std::nullopt);
    EXPECT_EQ(folders.searched, std::vector<fs::path>{"/usr/share/corvennel"});
    EXPECT_EQ(folders.saveFolder, "/usr/share/corvennel");
    // The flag goes with a player's folder only, so it stays off when saves are pointed at the
    // shipped folder.
    EXPECT_FALSE(folders.makeSaveFolder);
}

// On Windows the shipped files lie beside the program; where its levels go
// depends on whether that folder takes new files.
class WindowsGameFoldersTest : public ::testing::Test {
  protected:
    fs::path AppData() const { return root / "AppData" / "Roaming"; }
    testing::TempDir root;
};

TEST_F(WindowsGameFoldersTest, AFolderTakesNewFilesOnlyWhenOneCanBeMadeThere) {
    EXPECT_TRUE(FolderTakesNewFiles(root.path()));
    EXPECT_TRUE(fs::is_empty(root.path())) << "the file made to find out is removed";
    // The tests below rely on this answer: they name a program folder that is not created.
    EXPECT_FALSE(FolderTakesNewFiles(root / "gone"));
}

TEST_F(WindowsGameFoldersTest, AProgramInAFolderThatTakesFilesKeepsItsLevelsThere) {
    // The AppData folder is a usable absolute path here, yet it is left out because the program's
    // folder takes files.
    const GameFolders folders = FindGameFoldersOnWindows(root.path(), AppData());
    EXPECT_EQ(folders.shipped, root.path());
    EXPECT_EQ(folders.levels.searched, std::vector<fs::path>{root.path()});
    EXPECT_EQ(folders.levels.saveFolder, root.path());
    EXPECT_FALSE(folders.levels.makeSaveFolder);
}

TEST_F(WindowsGameFoldersTest, AnInstalledProgramSavesIntoThePlayersAppDataFolder) {
    // A folder that does not exist takes no files, as Program Files takes none from a player.
    const fs::path program = root / "Program Files" / "Corvennel";
    // The test does not create this folder, so makeSaveFolder has to be set for a save to find its
    // place.
    const fs::path own = AppData() / "Corvennel" / "levels";
    const GameFolders folders = FindGameFoldersOnWindows(program, AppData());
    EXPECT_EQ(folders.shipped, program);
    EXPECT_EQ(folders.levels.searched, (std::vector<fs::path>{own, program}));
    EXPECT_EQ(folders.levels.saveFolder, own);
    EXPECT_TRUE(folders.levels.makeSaveFolder);
}

TEST_F(WindowsGameFoldersTest, WithoutAnAppDataFolderSavesGoBesideTheProgram) {
    const fs::path program = root / "Program Files" / "Corvennel";
    // A relative path is turned down like an empty one, since where it leads would depend on the
    // current folder.
    for (const fs::path& appData : {fs::path(), fs::path("relative")}) {
        const GameFolders folders = FindGameFoldersOnWindows(program, appData);
        EXPECT_EQ(folders.levels.searched, std::vector<fs::path>{program}) << appData;
        EXPECT_EQ(folders.levels.saveFolder, program) << appData;
    }
}

} // namespace
} // namespace corvennel
