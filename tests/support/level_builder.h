#pragma once

#include "level/cell_codes.h"
#include "level/level_data.h"

#include <string>
#include <vector>

namespace corvennel::testing {

// Builds small test levels from pictures drawn in text, one string per row:
// '#' a wall (tile 25), '.' empty (-1), 'E' the entrance, 'X' the exit, the
// rest of the grid empty. Row y of the picture is cell row y.
inline LevelData LevelFromPicture(const std::vector<std::string>& rows,
                                  std::int32_t colour = 0x00336699) {
    LevelData level;
    level.grid.Fill(kEmptyCell);
    level.lgMazeColor = colour;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            switch (rows[y][x]) {
            case '#': level.grid.at(x, y) = kTileCodeStep; break;
            case 'E':
                level.EntranceX = static_cast<std::int16_t>(x);
                level.EntranceY = static_cast<std::int16_t>(y);
                break;
            case 'X':
                level.ExitX = static_cast<std::int16_t>(x);
                level.ExitY = static_cast<std::int16_t>(y);
                break;
            default: break;
            }
        }
    }
    return level;
}

} // namespace corvennel::testing
