#pragma once

#include "game/pass_services.h"

namespace corvennel {

// What the game loop needs: the steps of a pass, and level progression for
// the pass that reaches the exit.
class LoopServices : public PassServices {
  public:
    // The player stands on the exit: congratulate and go on to the next level
    // (or set StopFlag when that fails).
    virtual void WinLevel() = 0;
};

} // namespace corvennel
