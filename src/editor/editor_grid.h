#pragma once

#include "level/cell_codes.h"
#include "level/level_grid.h"

namespace corvennel {

// The editor's cells for the whole run of the program. Every cell holds tile 0
// at program start; the grid keeps its cells between openings of the editor.
LevelGrid& EditorGrid();

// The editor's "Clear": every cell of `grid` becomes empty.
void ClearMaze(LevelGrid& grid);

} // namespace corvennel
