#pragma once

#include "game/game_state.h"
#include "render/render_state.h"

namespace corvennel {

// The wall pass: copies the backdrop into the frame, then for each of the 121
// rays draws the first wall within 200 world units.
void CastWalls(RenderState& render, const GameState& state, const Surface24& TextureSurface,
               Surface24& FrameSurface);

// The exit-door pass: for each ray that reaches the exit cell (or leaves the
// grid) within 100 world units, draws the door over whatever is there.
void CastExitDoor(RenderState& render, const GameState& state, const Surface24& TextureSurface,
                  Surface24& FrameSurface);

} // namespace corvennel
