#pragma once

#include "surface/surface24.h"

namespace corvennel {

// The built-in pictures the map view draws from, as the main window hands them
// to the editor: the tile strip (575 x 25), the doors and keys (225 x 25), the
// items over their masks (200 x 50) and the entrance and exit over their masks
// (50 x 50).
struct MapPictures {
    const Surface24* Tileset = nullptr;
    const Surface24* Keys = nullptr;
    const Surface24* Items = nullptr;
    const Surface24* Special = nullptr;
};

} // namespace corvennel
