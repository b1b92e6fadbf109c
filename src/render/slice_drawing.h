#pragma once

#include "render/render_state.h"

#include <cstdint>

namespace corvennel {

// DrawWallSlice on pixel rows resolved once by the caller; only frame rows
// 0 to rowLimit - 1 are drawn. Null rows draw nothing.
void DrawSliceRows(const RenderState& render, const PixelRows& texture, const PixelRows& frame,
                   int rowLimit, float column, float distance, float offset,
                   std::int16_t textureIndex, std::uint8_t side);

} // namespace corvennel
