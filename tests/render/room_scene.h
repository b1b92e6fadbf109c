#pragma once

#include "level/level_data.h"

#include <filesystem>
#include <memory>

namespace corvennel::testing {

// A walled room, cells 3..9 across and 3..8 down, each wall of its own tile,
// with a pillar at (6, 5) and the exit in the east wall at (10, 6); far from
// it, a corridor along row 40 from cell 21 to cell 140.
std::unique_ptr<LevelData> RoomLevel();

// Writes the scene the golden frames are rendered from into `dir`: the room as
// maze1.lvgrd, the test atlas as atlas.bmp and the high-detail test atlas
// as atlas-high.bmp. False when a file cannot be written.
bool WriteRoomScene(const std::filesystem::path& dir);

} // namespace corvennel::testing
