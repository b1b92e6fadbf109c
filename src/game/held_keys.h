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
    // Half-degrees the mouse turned since the last pass, to the right when
    // positive: whole numbers, so a recorded pass replays exactly.
    int mouseTurn = 0;
};

} // namespace corvennel
