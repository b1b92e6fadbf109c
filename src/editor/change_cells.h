#pragma once

#include "editor/cell_changes.h"
#include "editor/cell_rect.h"
#include "editor/edit_command.h"

#include <cstdint>
#include <vector>

namespace corvennel {

// A new code for one cell.
struct CellWrite {
    int X = 0;
    int Y = 0;
    std::int16_t Code = 0;
};

// Cells given new codes all at once, as a rectangle, a fill, a paste, a cut or
// a delete gives them: one step however many cells it covers.
class ChangeCells : public EditCommand {
  public:
    // The writes of `writes` that lie in the grid of `maze` and change its
    // code there; a later write to a cell wins.
    ChangeCells(const MazeContent& maze, const std::vector<CellWrite>& writes);

    // Whether no write changes anything.
    bool IsEmpty() const { return cells_.IsEmpty(); }

    void Redo(MazeContent& maze) const override;
    void Undo(MazeContent& maze) const override;
    CellRect Region() const override { return cells_.Region(); }
    // The cells the step keeps for undo and redo.
    const CellChanges& Cells() const { return cells_; }

  private:
    CellChanges cells_;
};

} // namespace corvennel
