#include "editor/clear_cells.h"

#include "editor/editor_grid.h"

namespace corvennel {

ClearCells::ClearCells(const MazeContent& maze) : before_(std::make_unique<LevelGrid>(maze.Grid)) {}

void ClearCells::Redo(MazeContent& maze) const {
    ClearMaze(maze.Grid);
}

void ClearCells::Undo(MazeContent& maze) const {
    maze.Grid = *before_;
}

} // namespace corvennel
