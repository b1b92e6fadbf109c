#pragma once

#include "image.h"

namespace corvennel::artgen {

// The items picture, 200 x 50: eight 25 x 25 pictures in the top row and
// their masks below them. x 0: an orange riveted panel (mask all white, it is
// copied as it is); x 25: a red machine; x 50 to 150: five fireball frames
// with soft-edged masks; x 175: a pad with a red dome and a yellow light.
Image PaintItems();

} // namespace corvennel::artgen
