#pragma once

#include "editor/level_grid.h"

namespace corvennel {

// Editor code of an empty cell: nothing is drawn there and the level colour shows.
inline constexpr std::int16_t kEmptyCell = -1;

// The editor's cells for the whole run of the program. Every cell holds tile 0
// at program start; the grid keeps its cells between openings of the editor.
LevelGrid& EditorGrid();

// The editor's "Clear": every cell of `grid` becomes empty.
void ClearMaze(LevelGrid& grid);

} // namespace corvennel
