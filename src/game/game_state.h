#pragma once

#include "game/explored_level.h"
#include "level/cell_codes.h"
#include "level/level_fields.h"
#include "level/level_grid.h"
#include "level/world_units.h"
#include "render/view_pose.h"

#include <cstdint>

namespace corvennel {

// The state of play that the main window holds for the whole run, the level's
// entrance, exit and colour among it.
struct GameState : LevelFields {
    float PlayerX = 0;  // world units, 32 per cell, growing to the right
    float PlayerY = 0;  // world units, growing downward
    float Heading = 0;  // half-degrees in 0..720 (a multiple of 5 but for the mouse); 0 along +x
    LevelGrid GameGrid; // game cell codes of the level being played
    std::int16_t CurrentLevel = 0;
    bool LevelActive = false;
    bool StopFlag = false;
    std::int16_t PlayerCellX = 0; // nearest cell corner to the player
    std::int16_t PlayerCellY = 0;
    std::int64_t PassesPlayed = 0; // passes since the level's start: its time, 25 a second
    std::uint32_t LevelStarts = 0; // starts of play so far; no frame blends across one
    ExploredLevel Explored;        // what the player has seen and walked since the start
};

// The player's position and heading, as the renderer sees them.
inline ViewPose PoseOf(const GameState& state) {
    return {state.PlayerX, state.PlayerY, state.Heading};
}

} // namespace corvennel
