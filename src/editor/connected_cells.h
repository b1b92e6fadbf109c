#pragma once

#include "editor/cell_rect.h"
#include "level/level_grid.h"

#include <vector>

namespace corvennel {

// The bucket fill's region: every cell reached from `start` through cells to
// its left, right, top and bottom holding the same code as `start`, the start
// included. Nothing when `start` lies outside the grid.
std::vector<CellPoint> ConnectedCells(const LevelGrid& grid, CellPoint start);

} // namespace corvennel
