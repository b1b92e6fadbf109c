#pragma once

#include "game/game_state.h"
#include "render/view_pose.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvennel {

// Pixels a cell spans on the map at each zoom, smallest first: at the
// smallest a whole level fits the view.
inline constexpr std::array<int, 8> kMapCellSizes = {1, 2, 3, 4, 6, 8, 12, 16};
// The zoom the map shows first: an index into kMapCellSizes.
inline constexpr int kFirstMapZoom = 4;

// The map's colours, 0xFFRRGGBB as the view's pixels.
inline constexpr std::uint32_t kMapUnknown = 0xFF0C0E12; // not seen yet
inline constexpr std::uint32_t kMapFloor = 0xFF343C48;   // open floor seen
inline constexpr std::uint32_t kMapWall = 0xFFC0C8D0;    // a wall seen
inline constexpr std::uint32_t kMapTrail = 0xFF4C9CFF;   // a cell walked
inline constexpr std::uint32_t kMapExit = 0xFFFFD040;    // the exit door's ring and dot
inline constexpr std::uint32_t kMapPlayer = 0xFFFF4C3C;  // the player's arrow

// Draws the map of what the player has explored of `state`'s level over
// width x height pixels 0xFFRRGGBB, rows `strideInPixels` apart, each of
// the map's own pixels a square of `scale` x `scale`: unknown cells dark,
// seen floor and walls, a dot in every cell walked, the exit door as a ring
// with a dot in it once seen (told apart by its shape as well as its colour)
// and the player as an arrow along the heading at the middle of the map, the
// map following `pose`. A cell spans `cellSize` of the map's pixels. Same
// input, same pixels.
void DrawExploredMap(const GameState& state, const ViewPose& pose, int cellSize,
                     std::uint32_t* pixels, std::ptrdiff_t strideInPixels, int width, int height,
                     int scale);

} // namespace corvennel
