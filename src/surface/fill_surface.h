#pragma once

#include "surface/surface24.h"

#include <cstdint>

namespace corvennel {

// Sets every pixel of the surface's bitmap to `colour` (0x00BBGGRR); a surface
// with no bitmap is left alone.
void FillSurface(const Surface24& surface, std::int32_t colour);

} // namespace corvennel
