#include "editor/map_editing.h"

#include "editor/draw_map.h"

#include "editor/editor_grid.h"
#include "level/rounding.h"
#include <algorithm>
#include <limits>

namespace corvennel {

namespace {

// Half a cell, in view pixels: the pointer picks the cell whose centre is nearest.
constexpr double kHalfCell = kMapCellPixels / 2.0;

// A cell number far past the grid, kept within an int.
int Clamped(std::int64_t cell) {
    constexpr std::int64_t kFar = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp(cell, -kFar, kFar));
}

} // namespace

std::int64_t CellUnderPointer(double pixel, int offset, int cellPixels) {
    const double size = cellPixels;
    return static_cast<std::int64_t>(
        RoundHalfEven((pixel - size / 2) / size + static_cast<double>(offset) / size));
}

CellPoint CellUnder(const MapView& at, double x, double y) {
    return {Clamped(CellUnderPointer(x, at.ScrollX, at.CellPixels)),
            Clamped(CellUnderPointer(y, at.ScrollY, at.CellPixels))};
}

MapAction ActionOf(const MapPointer& pointer) {
    const bool onlyLeft = pointer.Left && !pointer.Right && !pointer.Middle;
    const bool onlyRight = pointer.Right && !pointer.Left && !pointer.Middle;
    if (onlyLeft) {
        return pointer.Modifier ? MapAction::PlaceEntrance : MapAction::Paint;
    }
    if (onlyRight) {
        return pointer.Modifier ? MapAction::PlaceExit : MapAction::Erase;
    }
    return MapAction::None;
}

int TileUnderPointer(double x) {
    return kMapCellPixels * static_cast<int>(RoundHalfEven((x - kHalfCell) / kMapCellPixels));
}

std::optional<MapEdit> MapEditUnderPointer(const MapPointer& pointer, const modMap& map) {
    const std::int64_t x = CellUnderPointer(pointer.X, map.MapX);
    const std::int64_t y = CellUnderPointer(pointer.Y, map.MapY);
    // Outside the grid nothing is painted and nothing is placed: an entrance or an
    // exit off the grid would make a level the game cannot start.
    if (!LevelGrid::Contains(x, y)) {
        return std::nullopt;
    }
    return MapEdit{ActionOf(pointer), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

void ApplyMapEdit(const MapEdit& edit, std::int16_t tile, LevelGrid& grid, modMap& map) {
    switch (edit.Action) {
    case MapAction::Paint: grid.at(edit.X, edit.Y) = tile; break;
    case MapAction::Erase: grid.at(edit.X, edit.Y) = kEmptyCell; break;
    case MapAction::PlaceEntrance:
        map.EntranceX = edit.X;
        map.EntranceY = edit.Y;
        break;
    case MapAction::PlaceExit:
        map.ExitX = edit.X;
        map.ExitY = edit.Y;
        break;
    case MapAction::None: break;
    }
}

bool EditMapCell(const MapPointer& pointer, std::int16_t tile, LevelGrid& grid, modMap& map) {
    const std::optional<MapEdit> edit = MapEditUnderPointer(pointer, map);
    if (!edit) {
        return false;
    }
    ApplyMapEdit(*edit, tile, grid, map);
    return true;
}

} // namespace corvennel
