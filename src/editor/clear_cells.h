#pragma once

#include "editor/edit_command.h"

#include <memory>

namespace corvennel {

// The editor's "Clear": every cell becomes empty; the entrance, the exit and the
// colour stay.
class ClearCells : public EditCommand {
  public:
    // A clear of `maze` as it is now, whose cells it keeps for the undo.
    explicit ClearCells(const MazeContent& maze);

    void Redo(MazeContent& maze) const override;
    void Undo(MazeContent& maze) const override;
    CellRect Region() const override { return CellRect::WholeGrid(); }

  private:
    std::unique_ptr<const LevelGrid> before_;
};

} // namespace corvennel
