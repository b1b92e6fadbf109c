#include "editor/change_colour.h"

namespace corvennel {

ChangeColour::ChangeColour(const MazeContent& maze, std::int32_t colour)
    : before_(maze.Map.lgMazeColor), after_(colour) {}

void ChangeColour::Redo(MazeContent& maze) const {
    maze.Map.lgMazeColor = after_;
}

void ChangeColour::Undo(MazeContent& maze) const {
    maze.Map.lgMazeColor = before_;
}

} // namespace corvennel
