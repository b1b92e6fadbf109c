#include "shell/music_setting.h"

#include "shell/game_settings.h"
#include "shell/settings_file.h"

namespace corvennel {

bool RememberedMusicOn(const SettingsFile& settings) {
    // Qt reads only "false", "0" and an empty value as off, so a value mangled
    // by hand leaves the music on.
    return settings.Value(kMusicKey, true).toBool();
}

void RememberMusicOn(SettingsFile& settings, bool on) {
    settings.SetValue(kMusicKey, on);
}

} // namespace corvennel
