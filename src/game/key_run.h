#pragma once

#include "game/held_keys.h"

#include <cstdint>

namespace corvennel {

// One run of passes with the same keys held.
struct KeyRun {
    HeldKeys keys;
    std::int64_t passes = 1;
};

} // namespace corvennel
