#pragma once

#include "image.h"

namespace corvennel::artgen {

// The high-detail atlas: the 28 slots of the classic atlas (26 walls, the exit
// door and its mask) at 128 pixels, then each slot halved again and again down
// to 4 pixels, the levels stacked top to bottom (128 + 64 + 32 + 16 + 8 + 4
// rows). Only side 0 is kept: the renderer shades side 1 itself.
constexpr int kHighSlotSize = 128;
constexpr int kHighLevelCount = 6;
constexpr int kHighAtlasWidth = 28 * kHighSlotSize;
constexpr int kHighAtlasHeight = 252;

// The slot's picture at 128 pixels, from the same paintings as the classic atlas.
Image HighSlotPicture(int slot);

// The whole high-detail atlas.
Image BuildHighAtlas();

} // namespace corvennel::artgen
