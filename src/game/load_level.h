#pragma once

#include "game/game_state.h"
#include "level/game_codes.h"
#include "level/level_file.h"

#include <cstdint>
#include <filesystem>

namespace corvennel {

// Takes `level` for play: its cells as game codes into GameGrid, its entrance,
// exit and colour, and the exit cell marked as the exit door. All or nothing: an
// exit outside the grid leaves the state exactly as it was, and `error` says so.
bool LoadLevelData(GameState& state, const LevelData& level, LevelFileError* error = nullptr);

// Loads the level in `file` for play: its cells as game codes into GameGrid,
// its entrance, exit and colour, and the exit cell marked as the exit door.
// All or nothing: on any failure, an exit outside the grid included, the state
// is left exactly as it was and `error` says where and why.
bool LoadLevelFile(GameState& state, const std::filesystem::path& file,
                   LevelFileError* error = nullptr);

// LoadLevelFile for level number `level` in the program's directory `dir`.
bool LoadLevel(GameState& state, const std::filesystem::path& dir, std::int16_t level,
               LevelFileError* error = nullptr);

} // namespace corvennel
