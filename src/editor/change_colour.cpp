/*
 * Sets the colour field to one of two values fixed at construction, whatever colour the maze holds
 * by then.
 */
#include "editor/change_colour.h"

namespace corvennel {

ChangeColour::ChangeColour(const MazeContent& maze, std::int32_t colour)
    : before_(maze.Fields.lgMazeColor), after_(colour) {}

void ChangeColour::Redo(MazeContent& maze) const {
    maze.Fields.lgMazeColor = after_;
}

void ChangeColour::Undo(MazeContent& maze) const {
    maze.Fields.lgMazeColor = before_;
}

} // namespace corvennel
