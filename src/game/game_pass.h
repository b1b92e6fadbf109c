#pragma once

#include "game/game_state.h"
#include "game/pass_services.h"

namespace corvennel {

// How a pass ended.
struct PassResult {
    bool exitReached = false; // the exit test fired
    bool abandoned = false;   // a level change or a stop cut the pass short
};

// The rules-of-play part of starting a level: the player on the entrance
// corner, heading 25, StopFlag clear, and a new start counted.
void BeginPlay(GameState& state);

// Runs one pass of play: turn, move, render, find the player's cell corner,
// update the overview, test for the exit, present, handle events. When the
// exit test leads to a level change or a stop, the rest of the pass is
// dropped, so the old level's frame is never shown again.
PassResult RunPass(GameState& state, PassServices& services);

} // namespace corvennel
