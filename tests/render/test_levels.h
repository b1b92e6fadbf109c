#pragma once

// Levels for renderer tests and benchmarks, built straight into a GameState.

#include "game/game_state.h"

#include <cstdint>
#include <memory>

namespace corvennel::testing {

// A level of open floor everywhere, in colour 0x00FF8040.
std::unique_ptr<GameState> OpenLevel();

// Rooms joined by corridors, walls of many textures, the exit in the last
// room; the same level every time for the same seed.
std::unique_ptr<GameState> RoomsAndCorridors(std::uint32_t seed);

// Walls scattered at random with the given chance per cell (in percent), an
// exit door somewhere, the border left open or walled.
std::unique_ptr<GameState> ScatteredWalls(std::uint32_t seed, int percent, bool walledBorder);

} // namespace corvennel::testing
