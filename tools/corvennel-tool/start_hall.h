#pragma once

#include "maze_plan.h"

#include <array>

namespace corvennel::tool {

// The first view, from the entrance's top-left corner at the starting heading,
// turns up to 17.5 degrees above the way ahead. Unless the two cells above the
// entrance and the one after it are floor, a quarter of that view is a wall
// face nearer than one cell. Those two cells are the start's hall.
std::array<Cell, 2> StartHallCells(Cell entrance);

// Both cells of the entrance's hall are floor.
bool HasStartHall(const Plan& plan, Cell entrance);

// Digs the entrance's hall out of the walls and walls in whatever lay outside
// the maze beyond it, so that the level stays closed. Refuses, leaving the
// plan as it was, when the hall would shorten the way from the entrance to
// `exit`, open a gap between two corridors that only touch at a corner, or
// reach the edge of the grid. Says whether the entrance has its hall after.
bool OpenStartHall(Plan& plan, Cell entrance, Cell exit);

} // namespace corvennel::tool
