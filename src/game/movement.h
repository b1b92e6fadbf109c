#pragma once

#include "game/game_state.h"
#include "game/held_keys.h"

namespace corvennel {

// Half-degrees turned in one pass while Left or Right is held.
inline constexpr float kTurnStep = 25;
// World units moved in one pass while Up or Down is held.
inline constexpr double kMoveStep = 6;
// How far ahead of the player a move looks for a wall, in world units.
inline constexpr double kProbeReach = 4;
// The heading play starts with: 12.5 degrees.
inline constexpr float kStartHeading = 25;
// A quarter turn in half-degrees: a sideways step goes this far off the heading.
inline constexpr double kQuarterTurn = 180;

// Turns one step; Left wins over Right. Left wraps below 0 to 720 + heading;
// Right wraps only above 720, so 720 itself stays. Then the mouse's turn is
// added, wrapped into 0 up to 720.
void TurnPlayer(GameState& state, HeldKeys keys);

// Moves one step forward (Up, which wins) or back (Down). Each axis probes 4
// units ahead and is blocked on its own by a wall there, so the player slides
// along walls met at an angle. Cells outside the grid are open floor.
void MovePlayer(GameState& state, HeldKeys keys);

// Steps sideways, to the left (which wins) or the right, by the same rule as
// MovePlayer along the heading turned a quarter. Runs after MovePlayer.
void StrafePlayer(GameState& state, HeldKeys keys);

// Sets PlayerCellX/Y to the cell corner nearest the player.
void UpdatePlayerCell(GameState& state);

// Puts the player on the top-left corner of the entrance cell, heading 25.
void PlacePlayerAtEntrance(GameState& state);

} // namespace corvennel
