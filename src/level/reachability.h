#pragma once

#include "level/level_grid.h"

namespace corvennel {

// Whether cell (toX, toY) can be reached from cell (fromX, fromY) through
// 4-connected cells inside the grid whose game code is 0 or less. The start
// cell counts whatever it holds; a start or goal outside the grid is never
// reached.
bool CellReachable(const LevelGrid& gameGrid, int fromX, int fromY, int toX, int toY);

// Whether the exit of a level whose cells `editorGrid` holds in editor codes can
// be reached from its entrance, judged on the cells as the game plays them (the
// exit cell is the exit door, whatever lies there). An exit outside the grid is
// never reached.
bool ExitReachable(const LevelGrid& editorGrid, int entranceX, int entranceY, int exitX, int exitY);

} // namespace corvennel
