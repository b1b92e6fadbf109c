#pragma once

#include "image.h"

namespace corvennel::artgen {

// Side of a wall texture in pixels: the largest size the renderer draws.
constexpr int kTextureSize = 32;

// The number of wall materials, one per tile of the tile strip that has a
// texture (tile 22 is plain black and is painted elsewhere).
constexpr int kMaterialCount = 22;

// Paints wall material `index` (0 to 21, in the order of the editor's tile
// strip) as a 32 x 32 texture that repeats seamlessly left to right and top
// to bottom.
Image PaintMaterial(int index);

} // namespace corvennel::artgen
