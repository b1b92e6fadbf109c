/*
 * Copies the document's level into a fresh game state and runs the game's own solver on it, so the
 * answer follows the game's rules. A maze without an exit, a level that does not load and one
 * without a solution all end as the same empty result.
 */
#include "editor/maze_path.h"

#include "game/level_solver.h"
#include "game/load_level.h"

#include <memory>

namespace corvennel {

std::optional<MazePath> FindMazePath(const MazeDocument& maze) {
    if (!maze.HasExit()) {
        return std::nullopt;
    }
    // The game's state holds several grids, too much for the stack.
    auto state = std::make_unique<GameState>();
    if (!LoadLevelData(*state, *maze.Level())) {
        return std::nullopt;
    }
    const auto solution = SolveLevel(*state);
    if (!solution) {
        return std::nullopt;
    }
    MazePath path;
    path.Passes = solution->passes;
    for (const PathCell& cell : solution->path) {
        path.Cells.push_back({cell.X, cell.Y});
    }
    return path;
}

std::string PathText(const MazeDocument& maze, const std::optional<MazePath>& path) {
    // With a path given, `maze` is not consulted, so the caller must pass the path found for the
    // maze as it stands now.
    if (!path) {
        return maze.ExitCheckText();
    }
    return "Exit reachable in " + std::to_string(path->Passes) + " passes";
}

} // namespace corvennel
