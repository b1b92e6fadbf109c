#pragma once

#include "level/level_data.h"
#include "level/level_folders.h"
#include "surface/pixel24.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvennel {

// A small square picture of a maze: its walls, floor, entrance and exit, the
// part of the grid it uses stretched to fill the square.
struct MazePicture {
    static constexpr int kSide = 64;
    std::vector<Pixel24> Pixels = std::vector<Pixel24>(kSide * kSide); // rows top to bottom

    Pixel24 At(int x, int y) const { return Pixels[y * kSide + x]; }
};

// Draws the picture of `level`.
MazePicture DrawMazePicture(const LevelData& level);

// One level as the editor's Load and Save lists show it.
struct MazeListEntry {
    std::int16_t Level = 0;
    std::filesystem::path File;
    bool Own = false;                   // saved by the player, not shipped with the game
    std::optional<MazePicture> Picture; // none when the file cannot be read as a level
};

// Every level in `levels`, by number, each from the file the editor would
// load, with its picture. A level is the player's own when its file lies in
// the save folder while other folders are searched too.
std::vector<MazeListEntry> ListMazes(const LevelFolders& levels);

// The lowest level number from 1 up that no entry of `mazes` has.
std::int16_t NextFreeLevel(const std::vector<MazeListEntry>& mazes);

} // namespace corvennel
