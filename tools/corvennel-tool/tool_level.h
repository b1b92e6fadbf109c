#pragma once

#include "game/game_state.h"

#include <string>

namespace corvennel::tool {

// Loads `file` for play as the game does. A level file whose folder holds the
// same level under other spellings of its name is read as the game reads it,
// from the newest of them, and stderr says so. On failure prints
// "FILE:LINE: reason" on stderr, naming the file read, and returns false.
bool LoadLevelForTool(GameState& state, const std::string& file);

} // namespace corvennel::tool
