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
    if (keys.mouseTurn != 0) {
        const float heading = std::fmod(state.Heading + static_cast<float>(keys.mouseTurn), 720.0f);
        state.Heading = heading < 0 ? heading + 720 : heading;
    }
}

namespace {

// One step of `direction` (1 or -1) along `heading`: each axis probes 4 units
// ahead and is blocked on its own by a wall there.
void StepAlong(GameState& state, double heading, double direction) {
    const double a = heading / RadianDivisor;
    const double dx = direction * std::cos(a);
    const double dy = direction * std::sin(a);

    const double probeX = state.PlayerX + dx * kProbeReach;
    if (state.GameGrid.CodeOrFloor(CellHolding(probeX), CellHolding(state.PlayerY)) <= 0) {
        state.PlayerX = static_cast<float>(state.PlayerX + dx * kMoveStep);
    }
    const double probeY = state.PlayerY + dy * kProbeReach;
    if (state.GameGrid.CodeOrFloor(CellHolding(state.PlayerX), CellHolding(probeY)) <= 0) {
        state.PlayerY = static_cast<float>(state.PlayerY + dy * kMoveStep);
    }
}

} // namespace

void MovePlayer(GameState& state, HeldKeys keys) {
    if (keys.up) {
        StepAlong(state, state.Heading, 1);
    } else if (keys.down) {
        StepAlong(state, state.Heading, -1);
    }
}

void StrafePlayer(GameState& state, HeldKeys keys) {
    // Headings grow clockwise on the map (y grows downward), so the right
    // hand lies a quarter turn further on.
    if (keys.strafeLeft) {
        StepAlong(state, state.Heading - kQuarterTurn, 1);
    } else if (keys.strafeRight) {
        StepAlong(state, state.Heading + kQuarterTurn, 1);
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
