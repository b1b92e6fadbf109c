#include "game/movement.h"

#include "level/world_units.h"

#include <cmath>

namespace corvennel {

void TurnPlayer(GameState& state, HeldKeys keys) {
    if (keys.left) {
        state.Heading -= kTurnStep;
        if (state.Heading < 0) {
            state.Heading = 720 + state.Heading;
        }
    } else if (keys.right) {
        state.Heading += kTurnStep;
        if (state.Heading > 720) {
            state.Heading = std::fmod(state.Heading, 720.0f);
        }
    }
}

void MovePlayer(GameState& state, HeldKeys keys) {
    double d = 0;
    if (keys.up) {
        d = 1;
    } else if (keys.down) {
        d = -1;
    } else {
        return;
    }
    const double a = state.Heading / RadianDivisor;
    const double dx = d * std::cos(a);
    const double dy = d * std::sin(a);

    const double probeX = state.PlayerX + dx * kProbeReach;
    if (state.GameGrid.CodeOrFloor(CellHolding(probeX), CellHolding(state.PlayerY)) <= 0) {
        state.PlayerX = static_cast<float>(state.PlayerX + dx * kMoveStep);
    }
    const double probeY = state.PlayerY + dy * kProbeReach;
    if (state.GameGrid.CodeOrFloor(CellHolding(state.PlayerX), CellHolding(probeY)) <= 0) {
        state.PlayerY = static_cast<float>(state.PlayerY + dy * kMoveStep);
    }
}

namespace {

// The nearest cell corner on one axis. Far beyond any grid the value is
// clamped, as only its equality with the exit and the overview window matter.
std::int16_t NearestCorner(float position) {
    double corner = RoundHalfEven(position / static_cast<double>(kCellSize));
    if (corner < -32768) {
        return -32768;
    }
    if (corner > 32767) {
        return 32767;
    }
    return static_cast<std::int16_t>(corner);
}

} // namespace

void UpdatePlayerCell(GameState& state) {
    state.PlayerCellX = NearestCorner(state.PlayerX);
    state.PlayerCellY = NearestCorner(state.PlayerY);
}

void PlacePlayerAtEntrance(GameState& state) {
    state.PlayerX = static_cast<float>(state.EntranceX * kCellSize);
    state.PlayerY = static_cast<float>(state.EntranceY * kCellSize);
    state.Heading = kStartHeading;
}

} // namespace corvennel
