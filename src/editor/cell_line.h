#pragma once

#include "editor/cell_rect.h"

#include <vector>

namespace corvennel {

// The cells of the straight line from `from` to `to`, both included, each a
// step along or across from the one before (no diagonal gaps), so that a brush
// dragged between two distant mouse positions leaves no hole.
std::vector<CellPoint> CellsOnLine(CellPoint from, CellPoint to);

} // namespace corvennel
