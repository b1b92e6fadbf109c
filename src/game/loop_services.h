#pragma once

#include "game/frame_sink.h"
#include "game/pass_services.h"

namespace corvennel {

// What the game loop needs: the controls for each pass, the picture once the
// passes due have run, and level progression for the pass that reaches the exit.
class LoopServices : public PassServices, public FrameSink {
  public:
    // The player stands on the exit: congratulate and go on to the next level
    // (or set StopFlag when that fails).
    virtual void WinLevel() = 0;
};

} // namespace corvennel
