#pragma once

#include "game/game_state.h"
#include "game/pass_services.h"

namespace corvennel {

// How a pass ended.
struct PassResult {
    // The exit test fired: the frame was not presented, and the loop goes on
    // to the next level before the next pass.
    bool exitReached = false;
};

// The rules-of-play part of starting a level: the player on the entrance
// corner, heading 25, StopFlag clear, no passes played, and one more start
// counted in LevelStarts.
void BeginPlay(GameState& state);

// Runs one pass of play, counted in PassesPlayed: turn, move, step sideways, render, find the
// player's cell corner, update the overview, test for the exit, present. A pass that reaches the
// exit stops before presenting, so the old level's frame is never shown.
PassResult RunPass(GameState& state, PassServices& services);

} // namespace corvennel
