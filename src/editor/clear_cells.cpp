/*
 * Fills the grid on redo and restores it from a whole copy, since filling loses the old codes.
 */
#include "editor/clear_cells.h"

#include "level/cell_codes.h"

namespace corvennel {

ClearCells::ClearCells(const MazeContent& maze) : before_(std::make_unique<LevelGrid>(maze.Grid)) {}

void ClearCells::Redo(MazeContent& maze) const {
    maze.Grid.Fill(kEmptyCell);
}

void ClearCells::Undo(MazeContent& maze) const {
    maze.Grid = *before_;
}

} // namespace corvennel
