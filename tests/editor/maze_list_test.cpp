// The editor's list of levels to load and save: shipped and own levels from
// real folders, each with a picture of its maze, and the next free number.

#include "editor/maze_list.h"

#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvennel {
namespace {

using testing::LevelFromPicture;

class MazeListTest : public ::testing::Test {
  protected:
    void Write(const std::filesystem::path& folder, int level, const LevelData& data) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(WriteLevelFile(folder / ("maze" + std::to_string(level) + ".lvgrd"), data));
    }

    testing::TempDir dir;
    const std::filesystem::path shipped = dir / "shipped";
    const std::filesystem::path own = dir / "own";
    const LevelData corridor = LevelFromPicture({"#######", "#E...X#", "#######"});
};

TEST_F(MazeListTest, ListsShippedAndOwnLevelsEachWithAPicture) {
    Write(shipped, 1, corridor);
    Write(shipped, 2, corridor);
    Write(own, 2, corridor); // the player's level 2 hides the shipped one
    Write(own, 5, corridor);
    std::filesystem::create_directories(shipped);
    std::ofstream(shipped / "maze3.lvgrd") << "not a level";
    const auto mazes = ListMazes(LevelFolders({own, shipped}, own, true));
    ASSERT_EQ(mazes.size(), 4u);
    const struct {
        std::int16_t level;
        bool own;
        bool picture;
    } expected[] = {{1, false, true}, {2, true, true}, {3, false, false}, {5, true, true}};
    for (std::size_t i = 0; i < mazes.size(); ++i) {
        EXPECT_EQ(mazes[i].Level, expected[i].level);
        EXPECT_EQ(mazes[i].Own, expected[i].own) << "level " << expected[i].level;
        EXPECT_EQ(mazes[i].Picture.has_value(), expected[i].picture)
            << "level " << expected[i].level;
    }
    EXPECT_EQ(NextFreeLevel(mazes), 4);
    // A game run from its own folder keeps every level there, so all are shipped.
    for (const auto& maze : ListMazes(LevelFolders(shipped))) {
        EXPECT_FALSE(maze.Own);
    }
}

TEST(NextFreeLevel, IsTheLowestUnusedNumberFromOne) {
    const auto list = [](std::vector<std::int16_t> levels) {
        std::vector<MazeListEntry> mazes;
        for (const std::int16_t level : levels) {
            mazes.push_back({level, {}, false, std::nullopt});
        }
        return mazes;
    };
    EXPECT_EQ(NextFreeLevel(list({})), 1);
    EXPECT_EQ(NextFreeLevel(list({-4, 0, 1, 2, 3})), 4);
    EXPECT_EQ(NextFreeLevel(list({2, 3})), 1);
    EXPECT_EQ(NextFreeLevel(list({1, 2, 7})), 3);
}

// The maze fills the picture, its shape kept: walls light, floor in the level
// colour, the entrance green and the exit red.
TEST(MazePicture, ShowsTheMazeAndItsMarkers) {
    LevelData level = LevelFromPicture({"#######", "#E...X#", "#######"}, 0x00102030);
    level.grid.at(3, 1) = 0; // open floor
    const MazePicture picture = DrawMazePicture(level);
    constexpr int kCell = MazePicture::kSide / 7; // 7 cells across the square
    const auto cellPixel = [&](int x, int y) { return picture.At(x * kCell + 4, y * kCell + 4); };
    EXPECT_EQ(cellPixel(0, 0), (Pixel24{0xD8, 0xD8, 0xD8}));
    EXPECT_EQ(cellPixel(3, 1), PixelFromColour(0x00102030));
    // Markers centre on their cells' places: cell x lies at 64 x / 7 pixels.
    EXPECT_EQ(picture.At(9, 9).Green, 0xE0);
    EXPECT_EQ(picture.At(46, 9).Red, 0xF0);
    EXPECT_NE(picture.At(46, 12).Red, 0xF0) << "three pixels high, no more";
    EXPECT_EQ(cellPixel(3, 5), (Pixel24{0x30, 0x30, 0x30})) << "below the maze lies nothing";
}

} // namespace
} // namespace corvennel
