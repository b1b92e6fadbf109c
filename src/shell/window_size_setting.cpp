/*
 * Reads and writes the window scale under one settings key, checking the range on reading only.
 */
#include "shell/window_size_setting.h"

#include "shell/window_scale.h"

#include "shell/game_settings.h"
#include "shell/settings_file.h"

namespace corvennel {

int RememberedWindowScale(const SettingsFile& settings) {
    bool isNumber = false;
    const int scale = settings.Value(kWindowScaleKey, 1).toInt(&isNumber);
    // Text that is no number, or a number such as 4, falls back to 1.
    if (!isNumber || scale < kSmallestWindowScale || scale > kLargestWindowScale) {
        return 1;
    }
    return scale;
}

void RememberWindowScale(SettingsFile& settings, int scale) {
    settings.SetValue(kWindowScaleKey, scale);
}

} // namespace corvennel
