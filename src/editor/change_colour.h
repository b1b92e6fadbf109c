#pragma once

#include "editor/edit_command.h"

#include <cstdint>

namespace corvennel {

// A new level colour, packed 0x00BBGGRR.
class ChangeColour : public EditCommand {
  public:
    // Changes the colour of `maze` as it is now to `colour`.
    ChangeColour(const MazeContent& maze, std::int32_t colour);

    void Redo(MazeContent& maze) const override;
    void Undo(MazeContent& maze) const override;
    // The colour shows behind every cell.
    CellRect Region() const override { return CellRect::WholeGrid(); }

  private:
    std::int32_t before_;
    std::int32_t after_;
};

} // namespace corvennel
