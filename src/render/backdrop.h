#pragma once

#include "render/render_state.h"

#include <cstdint>

namespace corvennel {

// The floor colour of a level colour: the packed 0x00BBGGRR value halved as one
// number, halves to the even neighbour.
std::int32_t FloorColour(std::int32_t lgMazeColor);

// Repaints the backdrop: rows 0..39 the level colour (ceiling), rows 40..79
// its floor colour.
void PaintBackdrop(RenderState& render, std::int32_t lgMazeColor);

// Copies the 120 x 80 backdrop into the top-left block of the frame surface.
void CopyBackdrop(const RenderState& render, Surface24& FrameSurface);

} // namespace corvennel
