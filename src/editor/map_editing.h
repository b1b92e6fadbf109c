#pragma once

#include "editor/cell_rect.h"
#include "editor/map_view.h"
#include "editor/mod_map.h"
#include "level/level_grid.h"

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

// The mouse over the map view as the editor sees it.
struct MapPointer {
    double X = 0; // view pixels
    double Y = 0;
    bool Left = false; // buttons held
    bool Right = false;
    bool Middle = false;
    bool Modifier = false; // Shift, Ctrl or Alt held
};

// What a mouse event over the map view does to the level.
enum class MapAction { None, Paint, Erase, PlaceEntrance, PlaceExit };

// A mouse event's action and the cell it acts on.
struct MapEdit {
    MapAction Action = MapAction::None;
    std::int16_t X = 0;
    std::int16_t Y = 0;
};

// The cell under view pixel (x, y) of the map view looking as `at` does; it
// may lie outside the grid, where the mouse was dragged past the view's edge.
CellPoint CellUnder(const MapView& at, double x, double y);

// What the buttons and modifier of `pointer` do wherever they are: the left
// button alone paints, the right one alone erases, and with a modifier they
// place the entrance and the exit instead; any other buttons do nothing.
MapAction ActionOf(const MapPointer& pointer);

// Decides what the pointer does: the left button alone paints, the right one
// alone erases, and with a modifier they place the entrance and the exit
// instead; any other buttons do nothing. Nothing at all (no edit, no redraw)
// when the cell under the pointer lies outside the grid.
std::optional<MapEdit> MapEditUnderPointer(const MapPointer& pointer, const modMap& map);

// Carries out `edit`, painting `tile` where it paints.
void ApplyMapEdit(const MapEdit& edit, std::int16_t tile, LevelGrid& grid, modMap& map);

// Edits the level under the pointer: the left button paints `tile`, the right
// one empties the cell, and with a modifier they place the entrance and the
// exit instead; any other buttons change nothing. Returns false, changing
// nothing, when the cell lies outside the grid; true when the view is to be
// redrawn.
bool EditMapCell(const MapPointer& pointer, std::int16_t tile, LevelGrid& grid, modMap& map);

} // namespace corvennel
