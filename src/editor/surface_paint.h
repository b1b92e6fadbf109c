#pragma once

#include "surface/block_copy.h"
#include "surface/fill_surface.h"
#include "surface/pixel24.h"
#include "surface/surface24.h"

#include <cstdint>

namespace corvennel {

// Sets one pixel of a bitmap's rows; a pixel outside them changes nothing.
void PutPixel(const PixelRows& rows, int x, int y, Pixel24 pixel);

// Sets every pixel of the width x height block at (x, y) of a bitmap's rows;
// pixels outside them are cut off.
void FillBlock(const PixelRows& rows, int x, int y, int width, int height, Pixel24 pixel);

// Inverts the pixels under the one-pixel outline of the rectangle whose corners
// are (left, top) and (right, bottom), both included; parts outside the surface
// are cut off, and a pixel is inverted once even where two sides meet.
void InvertOutline(const Surface24& surface, int left, int top, int right, int bottom);

} // namespace corvennel
