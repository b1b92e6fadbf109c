#pragma once

#include "surface/block_copy.h"
#include "surface/pixel24.h"

#include <cstdint>

namespace corvennel {

// The dots that mark a cell of code 0 over `background`: a grey far enough
// from it to be seen, lighter over dark colours and darker over light ones.
Pixel24 FloorMarkerDots(Pixel24 background);

// Draws the floor marker on the cellPixels-wide cell at (x, y): `background`
// with a sparse grid of dots. Code 0 is open floor in play, so it must never
// look like the stone of a wall tile.
void DrawFloorMarker(const PixelRows& rows, int x, int y, int cellPixels, Pixel24 background);

} // namespace corvennel
