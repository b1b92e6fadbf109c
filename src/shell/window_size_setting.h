#pragma once

#include "shell/game_settings.h"

class QSettings;

namespace corvennel {

// The window size chosen in Options > "Window Size" (1, 2 or 3 times the
// client area); 1 when none was chosen or the value is not one of them.
int RememberedWindowScale(const QSettings& settings);

// Keeps `scale` as the window size for the next run.
void RememberWindowScale(QSettings& settings, int scale);

} // namespace corvennel
