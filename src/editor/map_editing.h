#pragma once

#include "editor/cell_rect.h"
#include "editor/map_view.h"

#include <cstdint>
#include <optional>

namespace corvennel {

// The cell under view pixel `pixel` of the map view scrolled by `offset` view
// pixels: round((pixel - 12.5) / 25 + offset / 25), halves to the even
// neighbour, so the first pixel column of an odd cell counts to its left.
// At another zoom the same with `cellPixels` in place of 25.
std::int64_t CellUnderPointer(double pixel, int offset, int cellPixels = kMapCellPixels);

// The tile code chosen by a press at strip pixel x: 25 round((x - 12.5) / 25).
int TileUnderPointer(double x);

// The mouse buttons and modifier held over the map view.
struct MapPointer {
    bool Left = false; // buttons held
    bool Right = false;
    bool Middle = false;
    bool Modifier = false; // Shift, Ctrl or Alt held
};

// What a mouse event over the map view does to the level.
enum class MapAction { None, Paint, Erase, PlaceEntrance, PlaceExit };

// The cell under view pixel (x, y) of the map view looking as `at` does; it
// may lie outside the grid, where the mouse was dragged past the view's edge.
CellPoint CellUnder(const MapView& at, double x, double y);

// What the buttons and modifier of `pointer` do wherever they are: the left
// button alone paints, the right one alone erases, and with a modifier they
// place the entrance and the exit instead; any other buttons do nothing.
MapAction ActionOf(const MapPointer& pointer);

} // namespace corvennel
