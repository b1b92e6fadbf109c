#include "editor/cell_line.h"

#include <cstdint>
#include <cstdlib>

namespace corvennel {

std::vector<CellPoint> CellsOnLine(CellPoint from, CellPoint to) {
    // Steps along one axis at a time, taking the axis whose next cell border
    // the true line crosses first: a diagonal step becomes two, so that a
    // painted wall has no corner a player could slip through.
    const std::int64_t across = std::abs(to.X - from.X);
    const std::int64_t down = std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    std::vector<CellPoint> cells{from};
    CellPoint at = from;
    for (std::int64_t ix = 0, iy = 0; ix < across || iy < down;) {
        // (ix + 1/2) / across < (iy + 1/2) / down, without division.
        if ((1 + 2 * ix) * down < (1 + 2 * iy) * across) {
            at.X += stepX;
            ++ix;
        } else {
            at.Y += stepY;
            ++iy;
        }
        cells.push_back(at);
    }
    return cells;
}

} // namespace corvennel
