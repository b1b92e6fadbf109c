#pragma once

#include "editor/mod_map.h"
#include "level/level_grid.h"

namespace corvennel {

// What the edits of a maze change: its cells, the entrance, exit and colour held
// in its modMap, and whether it has an exit yet.
struct MazeContent {
    LevelGrid& Grid;
    modMap Map;
    // A fresh maze has no exit until one is placed or a level is loaded; its
    // ExitX and ExitY are then only the zeros of a fresh modMap.
    bool HasExit = false;
};

} // namespace corvennel
