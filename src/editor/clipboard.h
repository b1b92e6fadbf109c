#pragma once

#include "editor/cell_block.h"
#include "editor/cell_rect.h"
#include "editor/maze_document.h"

#include <optional>

namespace corvennel {

// What Edit > Copy or Cut took last, for Edit > Paste to lay down. It lives
// beside the maze, so a paste can go into another maze than the copy came from.
class Clipboard {
  public:
    // Takes the cells of `selection` from `maze`; nothing without a selection.
    void Copy(const MazeDocument& maze, const std::optional<CellRect>& selection);
    // Takes the cells of `selection` and empties them, as one step.
    void Cut(MazeDocument& maze, const std::optional<CellRect>& selection);
    // Lays what was taken into `maze`, its top-left cell where the pointer
    // last was over the map, else where the selection begins, else on the
    // grid's first cell; as one step. Nothing while the clipboard is empty.
    void Paste(MazeDocument& maze, const std::optional<CellPoint>& pointer,
               const std::optional<CellRect>& selection) const;

    bool IsEmpty() const { return !block_.has_value(); }

  private:
    std::optional<CellBlock> block_;
};

} // namespace corvennel
