#pragma once

namespace corvennel {

// Which movement keys are held, as of the input events handled so far.
struct HeldKeys {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool strafeLeft = false;  // a sideways step to the left
    bool strafeRight = false; // a sideways step to the right
};

} // namespace corvennel
