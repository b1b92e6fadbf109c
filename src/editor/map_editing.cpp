#include "editor/map_editing.h"

#include "editor/draw_map.h"
#include "editor/editor_grid.h"
#include "level/rounding.h"

namespace corvennel {

namespace {

// Half a cell, in view pixels: the pointer picks the cell whose centre is nearest.
constexpr double kHalfCell = kMapCellPixels / 2.0;

} // namespace

std::int64_t CellUnderPointer(double pixel, int offset) {
    return static_cast<std::int64_t>(RoundHalfEven((pixel - kHalfCell) / kMapCellPixels +
                                                   static_cast<double>(offset) / kMapCellPixels));
}

int TileUnderPointer(double x) {
    return kMapCellPixels * static_cast<int>(RoundHalfEven((x - kHalfCell) / kMapCellPixels));
}

bool EditMapCell(const MapPointer& pointer, std::int16_t tile, LevelGrid& grid, modMap& map) {
    const std::int64_t x = CellUnderPointer(pointer.X, map.MapX);
    const std::int64_t y = CellUnderPointer(pointer.Y, map.MapY);
    // Outside the grid nothing is painted and nothing is placed: an entrance or an
    // exit off the grid would make a level the game cannot start.
    if (!LevelGrid::Contains(x, y)) {
        return false;
    }
    const bool onlyLeft = pointer.Left && !pointer.Right && !pointer.Middle;
    const bool onlyRight = pointer.Right && !pointer.Left && !pointer.Middle;
    const auto cellX = static_cast<std::int16_t>(x);
    const auto cellY = static_cast<std::int16_t>(y);
    if (onlyLeft && pointer.Modifier) {
        map.EntranceX = cellX;
        map.EntranceY = cellY;
    } else if (onlyLeft) {
        grid.at(cellX, cellY) = tile;
    } else if (onlyRight && pointer.Modifier) {
        map.ExitX = cellX;
        map.ExitY = cellY;
    } else if (onlyRight) {
        grid.at(cellX, cellY) = kEmptyCell;
    }
    return true;
}

} // namespace corvennel
