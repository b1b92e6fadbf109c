#include "editor/editor_grid.h"

#include <memory>

namespace corvennel {

LevelGrid& EditorGrid() {
    // On the heap: the grid is 80 KB, too big to sit comfortably on a stack.
    static const std::unique_ptr<LevelGrid> grid = std::make_unique<LevelGrid>();
    return *grid;
}

void ClearMaze(LevelGrid& grid) {
    grid.Fill(kEmptyCell);
}

} // namespace corvennel
