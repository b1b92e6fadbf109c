#pragma once

#include "game/held_keys.h"

namespace corvennel {

// What one pass of play needs from outside the rules of play: the controls
// the player holds. The window provides the real ones; tests, replays and
// the solver provide their own.
class PassServices {
  public:
    virtual ~PassServices() = default;

    // The arrow keys held as of the events handled so far.
    virtual HeldKeys HeldArrowKeys() = 0;
};

} // namespace corvennel
