/*
 * Works out where the map view should go when the user zooms, centres on a cell or clicks the
 * overview. It only computes, leaving the caller to bring offsets into the scroll range.
 */
#include "editor/map_navigation.h"

#include "editor/overview_scale.h"

#include <cmath>
#include <cstddef>
#include <iterator>

namespace corvennel {

int ZoomStepFrom(int cellPixels, int steps) {
    const auto* at = std::find(kMapZoomSteps.begin(), kMapZoomSteps.end(), cellPixels);
    // A size not among the steps counts as one past the last, so 0 steps from it gives the last
    // zoom.
    const auto index = std::clamp<std::ptrdiff_t>(at - kMapZoomSteps.begin() + steps, 0,
                                                  std::ssize(kMapZoomSteps) - 1);
    return kMapZoomSteps[static_cast<std::size_t>(index)];
}

MapView ZoomedAbout(const MapView& view, int cellPixels, double anchorX, double anchorY) {
    // The place under the anchor, in cells, stays under it.
    const double cellX = (anchorX + view.ScrollX) / view.CellPixels;
    const double cellY = (anchorY + view.ScrollY) / view.CellPixels;
    // With scroll 100, anchor 50 and 25 pixels a cell, cell position 6 is held; at 10 pixels the
    // scroll becomes 60 - 50 = 10.
    return {static_cast<int>(std::lround(cellX * cellPixels - anchorX)),
            static_cast<int>(std::lround(cellY * cellPixels - anchorY)), cellPixels};
}

MapView CentredOn(CellPoint cell, int cellPixels) {
    return {cell.X * cellPixels + cellPixels / 2 - kMapViewWidth / 2,
            cell.Y * cellPixels + cellPixels / 2 - kMapViewHeight / 2, cellPixels};
}

CellPoint CellUnderOverviewPixel(double x, double y) {
    return {static_cast<int>(x / kOverviewPerCellX), static_cast<int>(y / kOverviewPerCellY)};
}

} // namespace corvennel
