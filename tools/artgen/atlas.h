#pragma once

#include "image.h"

namespace corvennel::artgen {

// Width and height of the texture atlas in pixels: 28 slots of 32 pixels,
// and three levels of two bands (32 + 32 + 16 + 16 + 8 + 8 rows).
constexpr int kAtlasWidth = 896;
constexpr int kAtlasHeight = 112;

// The number of slots in each band: 26 walls, the exit door and its mask.
constexpr int kAtlasSlots = 28;

// Brightness of the side-1 band (faces of constant y) against side 0, so
// the two faces of a corner read apart.
constexpr double kSideOneShade = 0.7;

// The 32 x 32 picture of atlas slot `slot` on side 0.
Image AtlasSlotPicture(int slot);

// The whole atlas: every slot at 32, 16 and 8 pixels, on both sides.
Image BuildAtlas();

} // namespace corvennel::artgen
