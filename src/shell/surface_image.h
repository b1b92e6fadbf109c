#pragma once

#include "surface/surface24.h"

#include <QImage>

namespace corvennel {

// A copy of the surface's pixels as an image (an empty surface gives a null image).
QImage ImageFromSurface(const Surface24& surface);

// A surface holding the pixels of `image` (an empty image gives a 1 x 1 black one).
Surface24 SurfaceFromImage(const QImage& image);

} // namespace corvennel
