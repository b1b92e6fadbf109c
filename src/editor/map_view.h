#pragma once

#include <array>

namespace corvennel {

// The editor's map view, in pixels: the part of the maze it shows at once.
inline constexpr int kMapViewWidth = 618;
inline constexpr int kMapViewHeight = 370;

// Pixels per cell side on the map view at its closest zoom.
inline constexpr int kMapCellPixels = 25;

// The zoom steps of the map view, in pixels per cell side, closest first.
inline constexpr std::array<int, 4> kMapZoomSteps = {25, 12, 6, 3};

// Where the map view looks: its scroll offsets in view pixels and its zoom.
// It belongs to the window that shows the map, not to the maze.
struct MapView {
    int ScrollX = 0;
    int ScrollY = 0;
    int CellPixels = kMapCellPixels;

    bool operator==(const MapView&) const = default;
};

} // namespace corvennel
