#pragma once

#include "game/pass_services.h"

namespace corvennel {

// Passes with no window, as replays and the solver run them: the caller sets
// the held keys, nothing is drawn, and reaching the exit only takes note of it.
class SilentPassServices : public PassServices {
  public:
    HeldKeys keys;

    HeldKeys HeldArrowKeys() override { return keys; }
    void Render() override {}
    void UpdateOverview() override {}
    void WinLevel() override {}
    void Present() override {}
    void HandleEvents() override {}
};

} // namespace corvennel
