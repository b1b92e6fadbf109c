#pragma once

#include "surface/drawing_layer.h"

namespace corvennel {

// Copies a width x height block from (sourceX, sourceY) of `from` to (x, y) of
// `to`, combining each pixel by `op`: pixels outside either bitmap are skipped.
// The clipping is worked out once per block, so the copy runs row by row; the
// two bitmaps must differ.
void BlockCopy(const PixelRows& to, int x, int y, int width, int height, const PixelRows& from,
               int sourceX, int sourceY, RasterOp op);

} // namespace corvennel
