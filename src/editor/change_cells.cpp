#include "editor/change_cells.h"

#include <memory>
#include <ranges>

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
            cells_.push_back({static_cast<std::int16_t>(write.X),
                              static_cast<std::int16_t>(write.Y), code, write.Code});
            code = write.Code;
            region_ = region_.United(CellRect::Cell(write.X, write.Y));
        }
    }
}

void ChangeCells::Redo(MazeContent& maze) const {
    for (const CellChange& change : cells_) {
        maze.Grid.at(change.X, change.Y) = change.After;
    }
}

void ChangeCells::Undo(MazeContent& maze) const {
    for (const CellChange& change : std::views::reverse(cells_)) {
        maze.Grid.at(change.X, change.Y) = change.Before;
    }
}

} // namespace corvennel
