#pragma once

#include "editor/edit_command.h"
#include "level/level_data.h"

#include <memory>

namespace corvennel {

// A whole new maze in place of the one being edited, as a generated maze
// comes: its cells, entrance, exit and colour, as one step.
class ReplaceMaze : public EditCommand {
  public:
    // Replaces `maze` as it is now, which it keeps for the undo, with `level`.
    ReplaceMaze(const MazeContent& maze, const LevelData& level);

    void Redo(MazeContent& maze) const override;
    void Undo(MazeContent& maze) const override;
    CellRect Region() const override { return CellRect::WholeGrid(); }

  private:
    // A maze's cells and fields, on the heap, the cells being 80 KB.
    struct Kept {
        LevelGrid Grid;
        LevelFields Fields;
        bool HasExit = false;
    };
    static void Put(const Kept& kept, MazeContent& maze);

    std::unique_ptr<const Kept> before_;
    std::unique_ptr<const Kept> after_;
};

} // namespace corvennel
