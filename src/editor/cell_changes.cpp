/*
 * Records cell edits in order, with the rectangle around them, and replays them forwards for redo
 * or backwards for undo.
 */
#include "editor/cell_changes.h"

#include <ranges>

namespace corvennel {

void CellChanges::Add(int x, int y, std::int16_t before, std::int16_t after) {
    changes_.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), before, after});
    // The region starts empty, so the first change makes it exactly that cell.
    region_ = region_.United(CellRect::Cell(x, y));
}

void CellChanges::Finish() {
    // A copy is allocated to its size; shrink_to_fit only asks for that.
    std::vector<CellChange>(changes_.begin(), changes_.end()).swap(changes_);
}

void CellChanges::Redo(LevelGrid& grid) const {
    for (const CellChange& change : changes_) {
        grid.at(change.X, change.Y) = change.After;
    }
}

void CellChanges::Undo(LevelGrid& grid) const {
    // Backwards, a cell changed from 0 to 5 and then to 9 goes to 5 first and ends at 0.
    for (const CellChange& change : std::views::reverse(changes_)) {
        grid.at(change.X, change.Y) = change.Before;
    }
}

} // namespace corvennel
