#pragma once

#include "game/game_state.h"

namespace corvennel {

struct PassResult;

// Follows play as the loop runs it, without any say in it: the sound hears
// each pass and whether play runs at all.
class PassListener {
  public:
    virtual ~PassListener() = default;

    // A pass has just run; `state` is play after it.
    virtual void PassPlayed(const GameState& state, const PassResult& result) = 0;
    // The loop started running passes, or stopped (pause, Escape, the title
    // screen, the editor).
    virtual void LoopStarted() = 0;
    virtual void LoopStopped() = 0;
};

} // namespace corvennel
