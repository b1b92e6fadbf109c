#include "game/game_pass.h"

#include "game/movement.h"

namespace corvennel {

void BeginPlay(GameState& state) {
    PlacePlayerAtEntrance(state);
    state.StopFlag = false;
    ++state.PlayStarts;
}

PassResult RunPass(GameState& state, PassServices& services) {
    PassResult result;
    const HeldKeys keys = services.HeldArrowKeys();
    TurnPlayer(state, keys);
    MovePlayer(state, keys);
    services.Render();
    UpdatePlayerCell(state);
    services.UpdateOverview();
    if (state.PlayerCellX == state.ExitX && state.PlayerCellY == state.ExitY) {
        result.exitReached = true;
        const auto starts = state.PlayStarts;
        services.WinLevel();
        if (state.PlayStarts != starts || state.StopFlag) {
            result.abandoned = true;
            return result;
        }
    }
    services.Present();
    services.HandleEvents();
    return result;
}

} // namespace corvennel
