/*
 * Keeps one block between calls, taken and laid down through the maze document's own cell methods.
 */
#include "editor/clipboard.h"

namespace corvennel {

void Clipboard::Copy(const MazeDocument& maze, const std::optional<CellRect>& selection) {
    // Without a selection the block copied earlier stays.
    if (selection) {
        block_ = maze.CopyCells(*selection);
    }
}

void Clipboard::Cut(MazeDocument& maze, const std::optional<CellRect>& selection) {
    // The copy must come before the emptying, or the block would hold the emptied cells.
    Copy(maze, selection);
    if (selection) {
        maze.EmptyCells(*selection);
    }
}

void Clipboard::Paste(MazeDocument& maze, const std::optional<CellPoint>& pointer,
                      const std::optional<CellRect>& selection) const {
    if (!block_) {
        return;
    }
    const CellPoint at = pointer     ? *pointer
                         : selection ? CellPoint{selection->Left, selection->Top}
                                     : CellPoint{};
    maze.PasteCells(*block_, at);
}

} // namespace corvennel
