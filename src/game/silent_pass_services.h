#pragma once

#include "game/pass_services.h"

namespace corvennel {

// Passes with no window, as replays and the solver run them: the caller sets
// the held keys and reads from each pass's result whether it reached the exit.
class SilentPassServices : public PassServices {
  public:
    HeldKeys keys;

    HeldKeys HeldArrowKeys() override { return keys; }
};

} // namespace corvennel
