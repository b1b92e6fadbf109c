#pragma once

#include "game/pass_services.h"

namespace corvennel {

// Passes with no window, as replays and the solver run them: the caller sets
// the held keys and reads from each pass's result whether it reached the exit;
// nothing is drawn.
class SilentPassServices : public PassServices {
  public:
    HeldKeys keys;

    HeldKeys HeldArrowKeys() override { return keys; }
    void Render() override {}
    void UpdateOverview() override {}
    void Present() override {}
};

} // namespace corvennel
