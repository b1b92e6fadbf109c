#include "editor/map_editing.h"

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

} // namespace corvennel
