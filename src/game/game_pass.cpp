/*
 * Puts the player at a level's entrance and plays on from there pass by pass, each step ending
 * with the pose handed to the explored map.
 */
#include "game/game_pass.h"

#include "game/movement.h"

namespace corvennel {

void BeginPlay(GameState& state) {
    PlacePlayerAtEntrance(state);
    state.StopFlag = false;
    state.PassesPlayed = 0;
    ++state.LevelStarts;
    state.Explored.Clear();
    state.Explored.FollowPass(PoseOf(state), state.GameGrid);
}

PassResult RunPass(GameState& state, PassServices& services) {
    ++state.PassesPlayed;
    const HeldKeys keys = services.HeldArrowKeys();
    TurnPlayer(state, keys);
    MovePlayer(state, keys);
    StrafePlayer(state, keys);
    // The cell follows from the position after every step, so the exit test sees where this pass
    // ended.
    UpdatePlayerCell(state);
    state.Explored.FollowPass(PoseOf(state), state.GameGrid);
    return {.exitReached = state.PlayerCellX == state.ExitX && state.PlayerCellY == state.ExitY,
            .keys = keys};
}

} // namespace corvennel
