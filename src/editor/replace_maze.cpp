/*
 * Swaps the whole maze between two complete copies taken at construction. Constructing the command
 * changes nothing in the maze; Redo puts the new one in.
 */
#include "editor/replace_maze.h"

namespace corvennel {

ReplaceMaze::ReplaceMaze(const MazeContent& maze, const LevelData& level)
    : before_(std::make_unique<Kept>(maze.Grid, maze.Fields, maze.HasExit)),
      after_(std::make_unique<Kept>(level.grid, level, true)) {}

void ReplaceMaze::Put(const Kept& kept, MazeContent& maze) {
    maze.Grid = kept.Grid;
    maze.Fields = kept.Fields;
    maze.HasExit = kept.HasExit;
}

void ReplaceMaze::Redo(MazeContent& maze) const {
    Put(*after_, maze);
}

void ReplaceMaze::Undo(MazeContent& maze) const {
    Put(*before_, maze);
}

} // namespace corvennel
