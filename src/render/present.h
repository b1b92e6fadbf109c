#pragma once

#include "surface/surface24.h"

#include <cstddef>
#include <cstdint>

namespace corvennel {

// Stretches the 120 x 80 frame block of FrameSurface onto the top-left
// 540 x 320 of `view` (runs of 4 or 5 columns, 4 rows per frame pixel).
// Does nothing when either surface has no bitmap.
void PresentFrame(const Surface24& FrameSurface, Surface24& view);

// The same stretch onto 540 x 320 pixels of 32 bits, 0xFFRRGGBB (the screen's
// own layout, so the view is painted without conversion), rows `stride` bytes
// apart from `pixels`. Does nothing when the frame has no bitmap or is smaller
// than 121 x 80.
void PresentFrame32(const Surface24& FrameSurface, std::uint32_t* pixels, std::ptrdiff_t stride);

// The same stretch from a frame's own rows (a copy of the frame block kept for
// painting later).
void PresentFrame32(const PixelRows& frame, std::uint32_t* pixels, std::ptrdiff_t stride);

// The 540 x 320 view `scale` times as large (1 or more), each of its pixels a
// square of scale x scale, straight onto (540 x scale) x (320 x scale) pixels
// of 32 bits: a scaled window's view written once, where the screen reads it.
void PresentFrameScaled32(const PixelRows& frame, std::uint32_t* pixels, std::ptrdiff_t stride,
                          int scale);

} // namespace corvennel
