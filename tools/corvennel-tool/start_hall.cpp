/*
 * Opens two floor cells by the entrance: the one above it and the one to the right of that.
 * OpenStartHall digs in a copy of the plan, tests the copy, and moves it over the original only
 * when each test has passed.
 */
#include "start_hall.h"

namespace corvennel::tool {

namespace {

bool OnGrid(Cell c) {
    return c.x >= 0 && c.x < kGridSize && c.y >= 0 && c.y < kGridSize;
}

// Measured from the exit, which gives the same length as from the entrance; -1 means that no floor
// joins them.
int WayLength(const Plan& plan, Cell entrance, Cell exit) {
    return Distances(plan, exit)[entrance.x * kGridSize + entrance.y];
}

// A floor cell diagonal to `dug` with wall on both cells between them would
// let the player slip past the corner into another corridor.
bool OpensACorner(const Plan& plan, Cell dug) {
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            const Cell diagonal{dug.x + dx, dug.y + dy};
            if (plan.IsFloor(diagonal) && !plan.IsFloor({dug.x + dx, dug.y}) &&
                !plan.IsFloor({dug.x, dug.y + dy})) {
                return true;
            }
        }
    }
    return false;
}

// Walls in the cells around `dug` that lie outside the maze.
bool WallIn(Plan& plan, Cell dug) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Cell around{dug.x + dx, dug.y + dy};
            if (!OnGrid(around)) {
                // Walls already set stay in place, so a caller has to discard the plan after a
                // refusal, as OpenStartHall does with its copy.
                return false;
            }
            if (plan.at(around) == Kind::Outside) {
                plan.at(around) = Kind::Wall;
            }
        }
    }
    return true;
}

} // namespace

std::array<Cell, 2> StartHallCells(Cell entrance) {
    return {Cell{entrance.x, entrance.y - 1}, Cell{entrance.x + 1, entrance.y - 1}};
}

bool HasStartHall(const Plan& plan, Cell entrance) {
    for (const Cell c : StartHallCells(entrance)) {
        if (!plan.IsFloor(c)) {
            return false;
        }
    }
    return true;
}

bool OpenStartHall(Plan& plan, Cell entrance, Cell exit) {
    if (HasStartHall(plan, entrance)) {
        return true;
    }
    Plan dug = plan;
    for (const Cell c : StartHallCells(entrance)) {
        // The hall may break through the maze's outer wall but not leave its square. WallIn then
        // closes the cells beyond the break.
        if (!dug.Inside(c) || !WallIn(dug, c)) {
            return false;
        }
        dug.at(c) = Kind::Floor;
    }
    // This waits until both cells are dug, since the second is floor beside the first and changes
    // which corners count as open.
    for (const Cell c : StartHallCells(entrance)) {
        if (OpensACorner(dug, c)) {
            return false;
        }
    }
    // Added floor cannot make an existing way longer, so a shortcut shows up as a smaller number
    // and an equal length passes.
    if (WayLength(dug, entrance, exit) < WayLength(plan, entrance, exit)) {
        return false;
    }
    plan = std::move(dug);
    return true;
}

} // namespace corvennel::tool
