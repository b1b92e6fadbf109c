#pragma once

#include "editor/cell_rect.h"
#include "editor/map_pictures.h"
#include "editor/map_view.h"
#include "level/level_fields.h"
#include "level/level_grid.h"
#include "surface/surface24.h"

#include <cstdint>
#include <vector>

namespace corvennel {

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
// size, kept inside the grid.
struct CellRange {
    int FirstX = 0;
    int LastX = -1;
    int FirstY = 0;
    int LastY = -1;
};
CellRange VisibleCells(const MapView& at, int viewWidth, int viewHeight);

// Where the map view lies on the overview: half a pixel per cell across and
// three tenths down.
ViewportRect MapViewport(const MapView& at, int viewWidth, int viewHeight);

// What the map view shows beyond the cells and markers.
struct MapLook {
    // Lines between the cells, where cells are 6 pixels wide or more.
    bool GridLines = false;
    // Cells marked as a way through the maze, under the entrance and exit.
    const std::vector<CellPoint>* Path = nullptr;
};

// Paints the map view as `at` shows it, from `pictures` drawn at its zoom:
// the level colour `fillColor` (0x00BBGGRR) everywhere, every visible cell of
// `grid` by its code (code 0, open floor, as the floor marker), then the
// entrance and exit markers where `level` puts them. Below 6 pixels a cell,
// walls are lightened or darkened to stand out from the level colour, and the
// markers are symbols 5 pixels wide. Returns the viewport rectangle for the
// overview.
ViewportRect DrawMapView(Surface24& view, const MapPictures& pictures, const LevelGrid& grid,
                         const LevelFields& level, const MapView& at, std::int32_t fillColor,
                         const MapLook& look = {});

// Paints again only the cells of `cells` that the view shows, markers on them
// included, leaving every other pixel as it was.
void DrawMapCells(Surface24& view, const MapPictures& pictures, const LevelGrid& grid,
                  const LevelFields& level, const MapView& at, std::int32_t fillColor,
                  const CellRect& cells, const MapLook& look = {});

} // namespace corvennel
