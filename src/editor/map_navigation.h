#pragma once

#include "editor/cell_rect.h"
#include "editor/map_view.h"

#include <algorithm>

namespace corvennel {

// The map view scrolls over this many cells each way: 5 000 view pixels at 25 a cell.
inline constexpr int kMapScrollCells = 200;

// The greatest scroll offset along a side of the map view `viewPixels` long,
// at `cellPixels` a cell; 0 when the scrolled cells fit in the view.
constexpr int MapScrollMaximum(int cellPixels, int viewPixels) {
    return std::max(0, kMapScrollCells * cellPixels - viewPixels);
}

// The zoom `steps` steps of kMapZoomSteps on from `cellPixels`, positive
// steps farther away; it stops at the closest and the farthest zoom.
int ZoomStepFrom(int cellPixels, int steps);

// Where the view scrolls to when `view` zooms to `cellPixels`, so that the
// place under view pixel (anchorX, anchorY) stays under it. The offsets may
// lie outside the scroll range.
MapView ZoomedAbout(const MapView& view, int cellPixels, double anchorX, double anchorY);

// Where the view at `cellPixels` a cell scrolls to so that `cell` lies in its
// middle. The offsets may lie outside the scroll range.
MapView CentredOn(CellPoint cell, int cellPixels);

// The cell a click at overview pixel (x, y) stands for.
CellPoint CellUnderOverviewPixel(double x, double y);

} // namespace corvennel
