#pragma once

#include "game/held_keys.h"

namespace corvennel {

// What one pass of play needs from outside the rules of play: the keyboard,
// the renderer, the overview and the screen. The window provides the real
// ones; tests and the tool provide their own.
class PassServices {
  public:
    virtual ~PassServices() = default;

    // The arrow keys held as of the events handled so far.
    virtual HeldKeys HeldArrowKeys() = 0;
    // Draws the new frame: the wall pass, then the exit door pass.
    virtual void Render() = 0;
    // Moves the overview window to the player's cell corner.
    virtual void UpdateOverview() = 0;
    // Shows the frame just drawn.
    virtual void Present() = 0;
};

} // namespace corvennel
