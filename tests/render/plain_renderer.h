#pragma once

// The renderer written the plain way, sample by sample and pixel by pixel
// through the drawing layer's stretched copies. The real renderer must draw
// exactly the same frames and leave exactly the same ray state.

#include "game/game_state.h"
#include "render/render_state.h"

namespace corvennel::plain {

void DrawWallSlice(const RenderState& render, const Surface24& TextureSurface,
                   Surface24& FrameSurface, float column, float distance, float offset,
                   std::int16_t textureIndex, std::uint8_t side);
void CastWalls(RenderState& render, const GameState& state, const Surface24& TextureSurface,
               Surface24& FrameSurface);
void CastExitDoor(RenderState& render, const GameState& state, const Surface24& TextureSurface,
                  Surface24& FrameSurface);
void PresentFrame(const Surface24& FrameSurface, Surface24& view);

} // namespace corvennel::plain
