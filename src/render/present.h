#pragma once

#include "surface/surface24.h"

namespace corvennel {

// Stretches the 120 x 80 frame block of FrameSurface onto the top-left
// 540 x 320 of `view` (runs of 4 or 5 columns, 4 rows per frame pixel).
// Does nothing when either surface has no bitmap.
void PresentFrame(const Surface24& FrameSurface, Surface24& view);

} // namespace corvennel
