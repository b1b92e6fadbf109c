#pragma once

#include "shell/key_bindings.h"

#include <string>

namespace corvennel {

// Help > "Controls": what each key does as the keys are bound now, and the
// mouse and gamepad, one line each.
std::string ControlsHelpText(const KeyBindings& bindings);

} // namespace corvennel
