#pragma once

#include "editor/level_grid.h"

#include <cstdint>

namespace corvennel {

// Half-degrees per radian: 360 / 3.141592654. The game's own value of pi is
// kept so that headings turn into exactly the angles the levels were made with.
inline constexpr double RadianDivisor = 360.0 / 3.141592654;

// The game code of the exit door cell; it can be walked through.
inline constexpr std::int16_t kExitDoorCode = -27;

// The state of play that the main window holds for the whole run.
struct GameState {
    float PlayerX = 0;  // world units, 32 per cell, growing to the right
    float PlayerY = 0;  // world units, growing downward
    float Heading = 0;  // half-degrees, a multiple of 5 in 0..720; 0 looks along +x
    LevelGrid GameGrid; // game cell codes of the level being played
    std::int16_t EntranceX = 0;
    std::int16_t EntranceY = 0;
    std::int16_t ExitX = 0;
    std::int16_t ExitY = 0;
    std::int32_t lgMazeColor = 0; // level colour, 0x00BBGGRR
    std::int16_t CurrentLevel = 0;
    bool LevelActive = false;
    bool StopFlag = false;
    std::int16_t PlayerCellX = 0; // nearest cell corner to the player
    std::int16_t PlayerCellY = 0;

    // Counts the starts of play (SetupGame), so that a pass can tell that a
    // level change happened inside it and abandon the rest of itself.
    std::uint32_t PlayStarts = 0;
};

} // namespace corvennel
