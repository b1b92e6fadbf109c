#pragma once

#include "game/game_state.h"
#include "game/key_run.h"

#include <optional>
#include <vector>

namespace corvennel {

// A cell on a way through the level.
struct PathCell {
    int X = 0;
    int Y = 0;

    bool operator==(const PathCell&) const = default;
};

// A way through the level: the keys to hold, pass by pass, from the start of
// play to the pass that reaches the exit.
struct LevelSolution {
    std::vector<KeyRun> runs;
    std::int64_t passes = 0;
    int pathCells = 0;          // cells on the shortest way from the entrance to the exit
    std::vector<PathCell> path; // those cells, from the entrance to the exit
};

// Finds keys that win the level loaded in `level`: it plans the shortest way
// of open cells from the entrance to the exit, then drives the game's own
// passes along it from the start of play, steering toward each cell's centre
// in turn, and keeps the keys only when the exit test fired. Nothing when no
// way of cells exists or the drive does not reach the exit.
std::optional<LevelSolution> SolveLevel(const GameState& level);

} // namespace corvennel
