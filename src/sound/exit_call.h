#pragma once

#include "sound/exit_distances.h"

namespace corvennel {

// Cells of path beyond which the exit's call is not heard.
inline constexpr int kExitCallReachCells = 40;
// How far from the player the call is placed, in world units: one cell, so
// that only its direction, never its distance, comes from the map's straight
// line, and its loudness from the path alone.
inline constexpr float kExitCallOffset = 32;

// Where and how loud the exit's call sounds for the player this pass.
struct ExitCallPlacement {
    bool audible = false;
    float x = 0; // world units, as the player's position
    float y = 0;
    float gain = 0;     // 0 to 1, 1 on the exit itself
    int pathCells = -1; // steps along open cells from the player's cell to the exit
};

// The loudness of the call at `pathCells` steps from the exit: 1 there,
// falling with the square of the path towards silence at kExitCallReachCells.
float ExitCallGain(int pathCells);

// The call as the player at (playerX, playerY) hears it: from the direction
// of the first step along the shortest path (the centre of the neighbouring
// cell nearer the exit), loud by the length of that path. Silent where no
// path leads or the path is too long.
ExitCallPlacement PlaceExitCall(const ExitDistances& distances, float playerX, float playerY);

} // namespace corvennel
