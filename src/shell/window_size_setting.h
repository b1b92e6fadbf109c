#pragma once

#include "shell/game_settings.h"

namespace corvennel {

class SettingsFile;

// The window size chosen in Options > "Window Size" (1, 2 or 3 times the
// client area); 1 when none was chosen or the value is not one of them.
int RememberedWindowScale(const SettingsFile& settings);

// Keeps `scale` as the window size for the next run.
void RememberWindowScale(SettingsFile& settings, int scale);

} // namespace corvennel
