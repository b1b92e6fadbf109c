#pragma once

#include "image.h"

namespace corvennel::artgen {

// Side of one cell of the editor's pictures in pixels.
constexpr int kCell = 25;

// The tile strip, 575 x 25: 23 tiles; tile i at x = 25 i shows wall material
// i, and the last tile is plain black.
Image PaintTileStrip();

// Doors and keys, 225 x 25: the blue, red, green and yellow doors, the cyan,
// light red, light green and light yellow keys, and the key mask at x 200.
Image PaintDoorsAndKeys();

// Entrance and exit markers, 50 x 50: the entrance at (0, 0) and the exit at
// (25, 0), each 25 x 24, and their masks at (0, 26) and (25, 26).
Image PaintEntranceAndExit();

} // namespace corvennel::artgen
