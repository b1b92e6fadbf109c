#pragma once

#include "image.h"

namespace corvennel::artgen {

// The four locked doors, in the order of their editor codes 1000, 3000, 5000, 7000.
enum class DoorColour { Blue, Red, Green, Yellow };

// Whether the point (u, v), in units of the cell's side (0 to 1 across and
// down), lies on the upright key: a ring at the top, a shaft, two teeth.
bool OnKey(double u, double v);

// Paints a locked door `size` pixels square: a dark square with a bright
// inner frame, a dotted black border and an upright key sign.
Image PaintDoor(DoorColour colour, int size);

// The exit door, 32 x 32: a magenta frame standing in the middle of its cell
// round an open doorway full of white light, black wherever the exit mask is white.
Image PaintExitDoor();

// The exit door's mask, 32 x 32: white where the view behind the door shows,
// black on the door and its frame. Its edges lie on even pixels, so halving
// it keeps it pure black and white.
Image PaintExitMask();

} // namespace corvennel::artgen
