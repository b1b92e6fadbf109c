#pragma once

#include "surface/block_copy.h"
#include "surface/pixel24.h"

namespace corvennel {

// How far apart in brightness (0 to 255) a wall's pixels and the floor stand
// on a map too small for a wall's shape to show.
inline constexpr int kWallContrast = 64;

// The brightness of a pixel, 0 to 255, weighting green most as the eye does.
int Brightness(Pixel24 pixel);

// `pixel`, blended toward white over a dark floor or toward black over a light
// one just far enough to stand kWallContrast from `floor`; unchanged when it
// already does.
Pixel24 ContrastingWallPixel(Pixel24 pixel, Pixel24 floor);

// Gives every pixel of the size x size cell at (x, y) its ContrastingWallPixel.
void RaiseWallContrast(const PixelRows& rows, int x, int y, int size, Pixel24 floor);

} // namespace corvennel
