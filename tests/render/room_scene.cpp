/*
 * Builds the level the golden frames are drawn from and writes it to a folder with its two
 * atlases. The grid starts as empty floor, then gets a closed room and a separate corridor.
 * WriteRoomScene saves the level first and goes on to the bitmaps only if that worked.
 */
#include "room_scene.h"

#include "level/level_file.h"
#include "surface/test_bmp.h"
#include "test_atlas.h"
#include "test_high_atlas.h"

namespace corvennel::testing {

namespace {

// Editor code of empty floor.
constexpr std::int16_t kEmpty = -1;

} // namespace

std::unique_ptr<LevelData> RoomLevel() {
    auto level = std::make_unique<LevelData>();
    level->grid.Fill(kEmpty);
    for (int i = 2; i <= 10; ++i) {
        level->grid.at(i, 2) = 25;  // north
        level->grid.at(i, 9) = 100; // south
    }
    // Runs after the north and south walls and overwrites their ends, so all four corners carry
    // the west or east codes.
    for (int i = 2; i <= 9; ++i) {
        level->grid.at(2, i) = 200;                                                 // west
        level->grid.at(10, i) = static_cast<std::int16_t>(i % 2 == 0 ? 300 : 1000); // east
    }
    level->grid.at(6, 5) = 450; // a pillar
    // A corridor 120 cells long, far from the room, for the high view's fog.
    for (int i = 20; i <= 141; ++i) {
        level->grid.at(i, 39) = static_cast<std::int16_t>(i % 3 == 0 ? 125 : 150);
        level->grid.at(i, 41) = static_cast<std::int16_t>(i % 3 == 0 ? 125 : 150);
    }
    level->grid.at(20, 40) = 175;
    level->grid.at(141, 40) = 175;
    level->EntranceX = 3;
    level->EntranceY = 3;
    level->ExitX = 10;
    level->ExitY = 6;
    level->lgMazeColor = 0x00406080;
    return level;
}

bool WriteRoomScene(const std::filesystem::path& dir) {
    if (!WriteLevelFile(dir / "maze1.lvgrd", *RoomLevel())) {
        return false;
    }
    const std::filesystem::path atlas = dir / "atlas.bmp";
    WriteBytes(atlas, EncodeBmp(AtlasPicture(), 24, false));
    const std::filesystem::path highAtlas = dir / "atlas-high.bmp";
    WriteBytes(highAtlas, EncodeBmp(HighAtlasPicture(), 24, false));
    return std::filesystem::exists(atlas) && std::filesystem::exists(highAtlas);
}

} // namespace corvennel::testing
