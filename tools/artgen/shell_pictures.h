#pragma once

#include "image.h"

namespace corvennel::artgen {

// The colour of the main window's panels: red 54, green 57, blue 122.
constexpr Colour kPanelColour{54, 57, 122};

// The title picture, 540 x 320: the game's name in three lines of glowing
// pale lilac letters on a cloudy dark blue sky, two credit lines below.
Image PaintTitle();

// The play-screen panel, 522 x 112, in the flat panel colour.
Image PaintPanel();

// The top bar, 640 x 33: a bevelled bar with the game's name in yellow.
Image PaintTopBar();

// A bevelled panel of any size in the panel colour: light top and left
// edges, dark bottom and right edges. Used for the side bars and the bottom panel.
Image PaintBevel(int width, int height);

} // namespace corvennel::artgen
