#pragma once

#include "render/render_state.h"

#include <cstdint>

namespace corvennel {

// Texture index of the exit door; its mask is the next slot.
inline constexpr std::int16_t kDoorTexture = 26;

// Draws one textured wall slice into frame column `column` for a hit at
// `distance` world units, `offset` units along the face, from atlas slot
// `textureIndex` for side 0 (x faces) or 1 (y faces). The door slot is drawn
// through its mask at the two larger texture sizes. Nothing is drawn when
// either surface has no bitmap.
void DrawWallSlice(const RenderState& render, const Surface24& TextureSurface,
                   Surface24& FrameSurface, float column, float distance, float offset,
                   std::int16_t textureIndex, std::uint8_t side);

} // namespace corvennel
