#include "level/install_folders.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace corvennel {
namespace {

namespace fs = std::filesystem;

// An install tree: the program in bin/, its share folder beside bin/.
class ShippedFilesTest : public ::testing::Test {
  protected:
    ShippedFilesTest() {
        fs::create_directories(bin());
        fs::create_directories(share());
    }
    fs::path bin() const { return root / "usr" / "bin"; }
    fs::path share() const { return root / "usr" / "share" / "corvennel"; }
    static void PutAtlas(const fs::path& folder) { std::ofstream(folder / "textures.bmp") << "x"; }

    const fs::path kShareFromProgram = fs::path("..") / "share" / "corvennel";
    testing::TempDir root;
};

TEST_F(ShippedFilesTest, AProgramWithItsFilesBesideItUsesItsOwnFolder) {
    PutAtlas(bin());
    PutAtlas(share());
    const ShippedFiles found = FindShippedFiles(bin(), kShareFromProgram);
    EXPECT_EQ(found.folder, bin());
    EXPECT_FALSE(found.installed);
}

TEST_F(ShippedFilesTest, AnInstalledProgramUsesTheShareFolder) {
    PutAtlas(share());
    const ShippedFiles found = FindShippedFiles(bin(), kShareFromProgram);
    EXPECT_EQ(found.folder, share());
    EXPECT_TRUE(found.installed);
}

TEST_F(ShippedFilesTest, WithNoAtlasAnywhereTheProgramsFolderIsUsed) {
    for (const fs::path& shareFromProgram : {kShareFromProgram, fs::path()}) {
        const ShippedFiles found = FindShippedFiles(bin(), shareFromProgram);
        EXPECT_EQ(found.folder, bin());
        EXPECT_FALSE(found.installed);
    }
}

TEST_F(ShippedFilesTest, AnInstalledGameTakesItsFilesFromShareAndItsLevelsFromThePlayerFirst) {
    PutAtlas(share());
    const GameFolders folders = FindGameFolders(bin(), kShareFromProgram, "/data", "/home/p");
    EXPECT_EQ(folders.shipped, share());
    EXPECT_EQ(folders.levels.searched, (std::vector<fs::path>{"/data/corvennel/levels", share()}));
    EXPECT_EQ(folders.levels.saveFolder, "/data/corvennel/levels");
}

TEST_F(ShippedFilesTest, AGameInItsBuildFolderKeepsEverythingThere) {
    PutAtlas(bin());
    const GameFolders folders = FindGameFolders(bin(), kShareFromProgram, "/data", "/home/p");
    EXPECT_EQ(folders.shipped, bin());
    EXPECT_EQ(folders.levels.searched, std::vector<fs::path>{bin()});
    EXPECT_EQ(folders.levels.saveFolder, bin());
}

TEST(PlayerLevelFolderTest, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<fs::path> expected;
    };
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
    EXPECT_EQ(folders.searched, (std::vector<fs::path>{own, "/usr/share/corvennel"}));
    EXPECT_EQ(folders.saveFolder, own);
    EXPECT_TRUE(folders.makeSaveFolder);
}

TEST(LevelFoldersOfTest, AnInstalledGameWithoutAPlayersFolderHasOnlyTheShippedLevels) {
    const LevelFolders folders = LevelFoldersOf({"/usr/share/corvennel", true}, std::nullopt);
    EXPECT_EQ(folders.searched, std::vector<fs::path>{"/usr/share/corvennel"});
    EXPECT_EQ(folders.saveFolder, "/usr/share/corvennel");
    EXPECT_FALSE(folders.makeSaveFolder);
}

} // namespace
} // namespace corvennel
