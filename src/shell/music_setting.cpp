#include "shell/music_setting.h"

#include "shell/settings_file.h"

namespace corvennel {

namespace {

// The key of the "Music" check mark in the settings file.
const char* const kMusicKey = "music/on";

} // namespace

bool RememberedMusicOn(const SettingsFile& settings) {
    // Qt reads only "false", "0" and an empty value as off, so a value mangled
    // by hand leaves the music on.
    return settings.Value(kMusicKey, true).toBool();
}

void RememberMusicOn(SettingsFile& settings, bool on) {
    settings.SetValue(kMusicKey, on);
}

} // namespace corvennel
