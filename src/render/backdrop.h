#pragma once

#include "render/render_state.h"

#include <cstdint>

namespace corvennel {

// Repaints the backdrop: rows 0..39 the level colour (ceiling), rows 40..79
// its darker shade (DarkerShade), the floor.
void PaintBackdrop(RenderState& render, std::int32_t lgMazeColor);

// Copies the 120 x 80 backdrop into the top-left block of the frame surface.
void CopyBackdrop(const RenderState& render, Surface24& FrameSurface);

} // namespace corvennel
