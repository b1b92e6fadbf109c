#pragma once

namespace corvennel {

// Where the view is seen from: the player's position in world units (32 per
// cell, x to the right, y downward) and heading in half-degrees (0 looks along
// +x). Floats, as the game stores them, so frames agree bit for bit.
struct ViewPose {
    float PlayerX = 0;
    float PlayerY = 0;
    float Heading = 0;
};

} // namespace corvennel
