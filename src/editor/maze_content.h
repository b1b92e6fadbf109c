#pragma once

#include "level/level_fields.h"
#include "level/level_grid.h"

namespace corvennel {

// What the edits of a maze change: its cells, its entrance, exit and colour,
// and whether it has an exit yet.
struct MazeContent {
    LevelGrid& Grid;
    LevelFields Fields;
    // A fresh maze has no exit until one is placed or a level is loaded; its
    // ExitX and ExitY are then only zeros.
    bool HasExit = false;
};

} // namespace corvennel
