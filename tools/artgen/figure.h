#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace corvennel::artgen {

// The walking figure, 100 x 50: four 25 x 25 frames in the top row (front,
// side, front, side, legs swapping between them) with their masks below.
Image PaintWalkingFigure();

// The window icon, 32 x 32: the walking figure before a cyan door frame in
// a little window with a blue title bar. `alpha` receives one byte per pixel:
// 255 on the window, 0 around it.
Image PaintWindowIcon(std::vector<std::uint8_t>& alpha);

} // namespace corvennel::artgen
