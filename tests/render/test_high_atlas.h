#pragma once

// A high-detail atlas for tests: each slot a colour of its own in a checker
// of 16-texel squares (at 128 pixels), each level telling itself apart in the
// low bits of blue, and an exit door with a doorway its mask keeps open.

#include "render/high_atlas.h"
#include "surface/bmp_decode.h"

#include "../surface/test_bmp.h"

namespace corvennel::testing {

// True where the exit door's mask at side `size` lets the view through: the
// doorway, the middle half across and the lower three quarters.
bool HighMaskOpen(int size, int u, int v);

// The atlas picture, 3584 x 252, as its file holds it.
TestPicture HighAtlasPicture();

// The same picture decoded, as LoadHighAtlas would have read it.
DecodedImage HighAtlasImage();

} // namespace corvennel::testing
