#pragma once

#include "editor/cell_rect.h"
#include "level/level_grid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvennel {

// One cell an edit changed: where, and its code before and after.
struct CellChange {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Before = 0;
    std::int16_t After = 0;
};

// The cells one step of the history changed, in the order it changed them,
// so that a cell changed twice gets its first code back on undo and its last
// on redo.
class CellChanges {
  public:
    // Adds a change of the cell at (x, y), which lies in the grid.
    void Add(int x, int y, std::int16_t before, std::int16_t after);
    // Lets go of the room kept for more changes: a finished step holds
    // exactly its changed cells, however large it grew.
    void Finish();

    bool IsEmpty() const { return changes_.empty(); }
    std::size_t Count() const { return changes_.size(); }
    // The heap memory the changes take, in bytes.
    std::size_t Bytes() const { return changes_.capacity() * sizeof(CellChange); }
    // The smallest rectangle holding every changed cell.
    CellRect Region() const { return region_; }

    // Gives the cells of `grid` their codes after, or before, the changes.
    void Redo(LevelGrid& grid) const;
    void Undo(LevelGrid& grid) const;

  private:
    std::vector<CellChange> changes_;
    CellRect region_;
};

} // namespace corvennel
