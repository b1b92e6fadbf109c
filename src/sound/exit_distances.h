#pragma once

#include "level/level_grid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace corvennel {

// A cell of the grid.
struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

// How far every cell lies from the exit along the maze's own paths: steps
// between 4-connected open cells (game code 0 or less), the exit cell 0.
// Walls and cells the exit cannot be reached from have no distance.
class ExitDistances {
  public:
    // The distance a cell has when no path joins it to the exit.
    static constexpr std::int32_t kNoPath = -1;

    // No level: every cell without a path.
    ExitDistances();
    // One breadth-first search from the exit over `gameGrid`; an exit outside
    // the grid leaves every cell without a path.
    ExitDistances(const LevelGrid& gameGrid, int exitX, int exitY);

    // Steps from (x, y) to the exit, or kNoPath (also outside the grid).
    std::int32_t At(int x, int y) const;
    // The neighbour of (x, y) one step nearer the exit: the first step of a
    // shortest path. None on the exit itself or where no path leads.
    std::optional<GridCell> StepTowardExit(int x, int y) const;

  private:
    // Distances over the grid with a border of one cell, x outer and y inner.
    std::vector<std::int32_t> steps_;
};

} // namespace corvennel
