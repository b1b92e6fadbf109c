#pragma once

#include "surface/surface24.h"

#include <QImage>

namespace corvennel {

// Copies the surface's pixels into `image` as opaque 32-bit RGB, the format
// the screen is painted from, reusing the image's memory when it already has
// that size and format (an empty surface gives a null image).
void CopySurfaceToImage(const Surface24& surface, QImage& image);

// A surface holding the pixels of `image` (an empty image gives a 1 x 1 black one).
Surface24 SurfaceFromImage(const QImage& image);

} // namespace corvennel
