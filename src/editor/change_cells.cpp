#include "editor/change_cells.h"

#include <memory>

namespace corvennel {

ChangeCells::ChangeCells(const MazeContent& maze, const std::vector<CellWrite>& writes) {
    // The codes as they stand while the writes are laid down one after the
    // other, so that a cell written twice keeps its first code for the undo.
    auto after = std::make_unique<LevelGrid>(maze.Grid);
    for (const CellWrite& write : writes) {
        if (!LevelGrid::Contains(write.X, write.Y)) {
            continue;
        }
        std::int16_t& code = after->at(write.X, write.Y);
        if (code != write.Code) {
            cells_.Add(write.X, write.Y, code, write.Code);
            code = write.Code;
        }
    }
    cells_.Finish();
}

void ChangeCells::Redo(MazeContent& maze) const {
    cells_.Redo(maze.Grid);
}

void ChangeCells::Undo(MazeContent& maze) const {
    cells_.Undo(maze.Grid);
}

} // namespace corvennel
