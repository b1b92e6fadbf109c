#pragma once

#include "editor/cell_rect.h"
#include "editor/maze_content.h"

namespace corvennel {

// One step of the editor's history: an edit that can be taken back and made again.
class EditCommand {
  public:
    virtual ~EditCommand() = default;

    // Makes the edit on `maze`, which is as the edit found it.
    virtual void Redo(MazeContent& maze) const = 0;
    // Takes the edit back, leaving `maze` exactly as it was before the edit.
    virtual void Undo(MazeContent& maze) const = 0;
    // The cells whose look the edit changes, either way: the map redraws them.
    virtual CellRect Region() const = 0;
};

} // namespace corvennel
