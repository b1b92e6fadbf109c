#pragma once

#include "game/game_state.h"
#include "game/pass_services.h"

namespace corvennel {

// How a pass ended.
struct PassResult {
    // The exit test fired: the loop goes on to the next level before the
    // next pass, and no picture of this one is shown.
    bool exitReached = false;
    // The controls the pass played with, so that whatever follows the passes
    // (the sound) can tell a step taken from a step refused by a wall.
    HeldKeys keys{};
};

// The rules-of-play part of starting a level: the player on the entrance
// corner, heading 25, StopFlag clear, no passes played, nothing explored, and
// one more start counted in LevelStarts.
void BeginPlay(GameState& state);

// Runs one pass of play, counted in PassesPlayed: read the controls, turn, move, step sideways,
// find the player's cell corner, follow what the player explores and test for the exit. A pass
// draws nothing: the loop has the picture drawn once the passes due have run, and never after a
// pass that reached the exit, so the old level's last view is never shown.
PassResult RunPass(GameState& state, PassServices& services);

} // namespace corvennel
