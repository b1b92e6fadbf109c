#pragma once

#include "editor/mod_map.h"
#include "level/level_grid.h"

#include <cstdint>

namespace corvennel {

// The cell under view pixel `pixel` of the map view scrolled by `offset` view
// pixels: round((pixel - 12.5) / 25 + offset / 25), halves to the even
// neighbour, so the first pixel column of an odd cell counts to its left.
std::int64_t CellUnderPointer(double pixel, int offset);

// The tile code chosen by a press at strip pixel x: 25 round((x - 12.5) / 25).
int TileUnderPointer(double x);

// The mouse over the map view as the editor sees it.
struct MapPointer {
    double X = 0; // view pixels
    double Y = 0;
    bool Left = false; // buttons held
    bool Right = false;
    bool Middle = false;
    bool Modifier = false; // Shift, Ctrl or Alt held
};

// Edits the level under the pointer: the left button paints `tile`, the right
// one empties the cell, and with a modifier they place the entrance and the
// exit instead; any other buttons change nothing. Returns false, changing
// nothing, when the cell lies outside the grid; true when the view is to be
// redrawn.
bool EditMapCell(const MapPointer& pointer, std::int16_t tile, LevelGrid& grid, modMap& map);

} // namespace corvennel
