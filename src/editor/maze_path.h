#pragma once

#include "editor/cell_rect.h"
#include "editor/maze_document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvennel {

// The shortest way from the maze's entrance to its exit, and how many passes a
// player walking it takes, as the game would play the maze as it stands.
struct MazePath {
    std::vector<CellPoint> Cells; // from the entrance to the exit
    std::int64_t Passes = 0;

    bool operator==(const MazePath&) const = default;
};

// The maze's way to its exit; nothing while it has no exit or none that a
// player can walk to.
std::optional<MazePath> FindMazePath(const MazeDocument& maze);

// The status bar's words for the maze's way: "Exit reachable in 160 passes",
// or the document's own exit check where there is no way to show.
std::string PathText(const MazeDocument& maze, const std::optional<MazePath>& path);

} // namespace corvennel
