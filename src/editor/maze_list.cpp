#include "editor/maze_list.h"

#include "game/level_list.h"
#include "level/cell_codes.h"
#include "level/level_file.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <system_error>

namespace corvennel {

namespace {

const Pixel24 kOutside{0x30, 0x30, 0x30};
const Pixel24 kWall{0xD8, 0xD8, 0xD8};
const Pixel24 kEntrance{0x30, 0xE0, 0x30};
const Pixel24 kExit{0x20, 0x30, 0xF0};

// The cells a picture shows: every cell that is not empty, and the markers.
struct Extent {
    int Left = kGridSize, Top = kGridSize, Right = -1, Bottom = -1;

    void Add(int x, int y) {
        if (LevelGrid::Contains(x, y)) {
            Left = std::min(Left, x);
            Top = std::min(Top, y);
            Right = std::max(Right, x);
            Bottom = std::max(Bottom, y);
        }
    }
    // A square, so that the maze keeps its shape.
    int Side() const { return std::max({Right - Left + 1, Bottom - Top + 1, 1}); }
};

Extent ExtentOf(const LevelData& level) {
    Extent extent;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (level.grid.at(x, y) != kEmptyCell) {
                extent.Add(x, y);
            }
        }
    }
    extent.Add(level.EntranceX, level.EntranceY);
    extent.Add(level.ExitX, level.ExitY);
    if (extent.Right < 0) {
        extent = {0, 0, kGridSize - 1, kGridSize - 1};
    }
    return extent;
}

// A marker as a 3-pixel square around the picture pixel of its cell.
void Mark(MazePicture& picture, const Extent& extent, int x, int y, Pixel24 colour) {
    if (!LevelGrid::Contains(x, y)) {
        return;
    }
    const int side = extent.Side();
    const int px = ((x - extent.Left) * MazePicture::kSide + side / 2) / side;
    const int py = ((y - extent.Top) * MazePicture::kSide + side / 2) / side;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int mx = std::clamp(px + dx, 0, MazePicture::kSide - 1);
            const int my = std::clamp(py + dy, 0, MazePicture::kSide - 1);
            picture.Pixels[my * MazePicture::kSide + mx] = colour;
        }
    }
}

// The folder whose levels came with the game: the first one searched that is
// not the save folder, or the save folder when it is the only one.
std::filesystem::path ShippedFolder(const LevelFolders& levels) {
    for (const std::filesystem::path& folder : levels.searched) {
        std::error_code error;
        if (!std::filesystem::equivalent(folder, levels.saveFolder, error)) {
            return folder;
        }
    }
    return levels.saveFolder;
}

} // namespace

MazePicture DrawMazePicture(const LevelData& level) {
    const Extent extent = ExtentOf(level);
    const int side = extent.Side();
    const Pixel24 floor = PixelFromColour(level.lgMazeColor);
    MazePicture picture;
    for (int py = 0; py < MazePicture::kSide; ++py) {
        for (int px = 0; px < MazePicture::kSide; ++px) {
            const int x = extent.Left + px * side / MazePicture::kSide;
            const int y = extent.Top + py * side / MazePicture::kSide;
            const std::int16_t code = LevelGrid::Contains(x, y) ? level.grid.at(x, y) : kEmptyCell;
            picture.Pixels[py * MazePicture::kSide + px] =
                code == kEmptyCell ? kOutside : (code > 0 ? kWall : floor);
        }
    }
    Mark(picture, extent, level.EntranceX, level.EntranceY, kEntrance);
    Mark(picture, extent, level.ExitX, level.ExitY, kExit);
    return picture;
}

std::vector<MazeListEntry> ListMazes(const LevelFolders& levels) {
    std::vector<MazeListEntry> mazes;
    // One level at a time: a level's cells are 80 KB.
    auto level = std::make_unique<LevelData>();
    for (const LevelListEntry& file : ListLevelFiles(levels, ShippedFolder(levels))) {
        MazeListEntry entry{file.level, file.file, file.own, std::nullopt};
        if (ReadLevelFile(file.file, *level)) {
            entry.Picture = DrawMazePicture(*level);
        }
        mazes.push_back(std::move(entry));
    }
    return mazes;
}

std::int16_t NextFreeLevel(const std::vector<MazeListEntry>& mazes) {
    std::int16_t level = 1;
    // The entries come sorted by number.
    for (const MazeListEntry& maze : mazes) {
        if (maze.Level == level && level < INT16_MAX) {
            ++level;
        }
    }
    return level;
}

} // namespace corvennel
