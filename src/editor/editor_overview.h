#pragma once

#include "editor/draw_map.h"
#include "level/level_grid.h"
#include "surface/surface24.h"

#include <cstdint>

namespace corvennel {

// Size of the editor's overview picture, in pixels.
inline constexpr int kOverviewWidth = 100;
inline constexpr int kOverviewHeight = 60;

// Paints the whole level onto the overview: `fillColor` everywhere, then a dot
// at (round(x / 2), round(3 y / 10)) for every cell that is not empty, in the
// darker shade of `mazeColor` (the packed value halved and rounded). Dots that
// fall outside the picture are cut off.
void DrawEditorOverview(const Surface24& overview, const LevelGrid& grid, std::int32_t fillColor,
                        std::int32_t mazeColor);

// The corner pixels of the viewport rectangle, both included, once its place
// and size are rounded to whole pixels.
struct OutlinePixels {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const OutlinePixels&) const = default;
};
OutlinePixels ViewportOutline(const ViewportRect& rect);

// Inverts the pixels under the viewport rectangle's outline on the overview.
void InvertViewport(const Surface24& overview, const ViewportRect& rect);

} // namespace corvennel
