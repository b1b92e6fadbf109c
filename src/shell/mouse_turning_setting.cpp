/*
 * Reads and writes the mouse turning settings, with a default for what is missing. The writers
 * compare with what the readers return, so an unchanged choice is not written.
 */
#include "shell/mouse_turning_setting.h"

#include "shell/game_settings.h"
#include "shell/mouse_turning.h"
#include "shell/settings_file.h"
#include "shell/view_detail_setting.h"

namespace corvennel {

bool RememberedMouseTurning(const SettingsFile& settings) {
    return settings.Value(kMouseTurningKey, false).toBool();
}

void RememberMouseTurning(SettingsFile& settings, bool on) {
    if (on != RememberedMouseTurning(settings)) {
        settings.SetValue(kMouseTurningKey, on);
    }
}

int RememberedMouseSensitivity(const SettingsFile& settings) {
    // A number out of range falls back rather than being clamped: 500 gives 100, not 400.
    return WholeNumberIn(settings.Value(kMouseSensitivityKey, {}).toString(),
                         MouseTurning::kLeastSensitivity, MouseTurning::kMostSensitivity)
        .value_or(MouseTurning::kFirstSensitivity);
}

void RememberMouseSensitivity(SettingsFile& settings, int percent) {
    // Choosing 100 while nothing is stored writes nothing, as 100 is already what reads back.
    if (percent != RememberedMouseSensitivity(settings)) {
        settings.SetValue(kMouseSensitivityKey, percent);
    }
}

} // namespace corvennel
