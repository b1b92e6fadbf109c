#pragma once

namespace corvennel {

// Which arrow keys are held, as of the input events handled so far.
struct HeldKeys {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

} // namespace corvennel
