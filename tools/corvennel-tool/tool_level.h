#pragma once

#include "game/game_state.h"

#include <string>

namespace corvennel::tool {

// Loads `file` for play as the game does. On failure prints "FILE:LINE: reason"
// on stderr and returns false.
bool LoadLevelForTool(GameState& state, const std::string& file);

} // namespace corvennel::tool
