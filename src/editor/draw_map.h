#pragma once

#include "editor/map_pictures.h"
#include "editor/mod_map.h"
#include "level/level_grid.h"
#include "surface/surface24.h"

#include <cstdint>

namespace corvennel {

// Pixels per cell side on the map view.
inline constexpr int kMapCellPixels = 25;

// The part of the level the map view shows, as a rectangle on the editor's
// overview, in overview pixels (not yet rounded).
struct ViewportRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    bool operator==(const ViewportRect&) const = default;
};

// The first and last columns and rows of cells that meet a view of the given
// size at the map's scroll offsets, kept inside the grid.
struct CellRange {
    int FirstX = 0;
    int LastX = -1;
    int FirstY = 0;
    int LastY = -1;
};
CellRange VisibleCells(const modMap& map, int viewWidth, int viewHeight);

// Where the map view lies on the overview: half a pixel per cell across and
// three tenths down.
ViewportRect MapViewport(const modMap& map, int viewWidth, int viewHeight);

// Paints the map view: the level colour `fillColor` (0x00BBGGRR) everywhere,
// every visible cell of `grid` from the pictures by its code, then the entrance
// and exit markers, all at the map's scroll offsets. Returns the viewport
// rectangle for the overview.
ViewportRect DrawMap(Surface24& view, const MapPictures& pictures, const LevelGrid& grid,
                     const modMap& map, std::int32_t fillColor);

} // namespace corvennel
