#pragma once

#include "maze_plan.h"

namespace corvennel::tool {

// Where play starts and where it ends.
struct MazeEnds {
    Cell entrance;
    Cell exit;
};

// Floor cells straight ahead of the entrance along +x that an open start
// needs. At the starting heading of 12.5 degrees from the entrance's top-left
// corner the view and the first steps stay in the entrance's own row for
// more than four cells, so these are the floor the player looks along.
inline constexpr int kOpenStartCells = 2;

// The two ends of the longest way between nodes of a maze of corridors.
MazeEnds LongestWayEnds(const Plan& plan);

// A far exit: the dead end farthest from one end of the level, or, when the
// level has no dead ends, a niche dug into the wall there (the only change
// made to the plan), or else the farthest floor cell.
Cell PickExit(Plan& plan);

// Turns or mirrors the plan (and the exit with it), when it must, so that some
// cell looks along kOpenStartCells cells of floor toward the exit; leaves it
// as it is when it already has one, or when no turn gives one.
void TurnForAnOpenStart(Plan& plan, Cell& exit);

// The floor cell farthest from `exit` along the floor; with `openStart`, the
// farthest that looks along kOpenStartCells cells of floor, each a step nearer
// the exit (one with floor beside it on the left, or a third such cell ahead,
// taken before a slightly nearer one), when there is such a cell; one whose
// start hall can be opened before one whose hall cannot.
Cell PickEntrance(const Plan& plan, Cell exit, bool openStart);

} // namespace corvennel::tool
