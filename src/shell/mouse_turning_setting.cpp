#include "shell/mouse_turning_setting.h"

#include "shell/game_settings.h"
#include "shell/settings_file.h"

namespace corvennel {

bool RememberedMouseTurning(const SettingsFile& settings) {
    return settings.Value(kMouseTurningKey, false).toBool();
}

void RememberMouseTurning(SettingsFile& settings, bool on) {
    if (on != RememberedMouseTurning(settings)) {
        settings.SetValue(kMouseTurningKey, on);
    }
}

} // namespace corvennel
