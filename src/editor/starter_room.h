#pragma once

#include "editor/cell_rect.h"
#include "editor/maze_content.h"

#include <cstdint>

namespace corvennel {

// The maze File > New starts with, ready to play at once: a room walled with
// the brick tile along the edges of kStarterRoom, the entrance near one
// corner and the exit near the opposite one, on a warm brown floor.
inline constexpr CellRect kStarterRoom = {0, 0, 15, 11};
inline constexpr std::int16_t kStarterWallTile = 50;
inline constexpr CellPoint kStarterEntrance = {2, 2};
inline constexpr CellPoint kStarterExit = {13, 9};
inline constexpr std::int32_t kStarterColour = 0x00405870;

// Lays the starter room into `content`, whose cells must all be empty.
void LayStarterRoom(MazeContent& content);

} // namespace corvennel
