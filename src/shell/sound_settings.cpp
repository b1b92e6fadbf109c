/*
 * Keeps the sound switches and volumes in the settings file. Each setter first compares the new
 * choice with what its getter returns and writes only a difference, so picking the default while
 * the key is missing writes nothing.
 */
#include "shell/sound_settings.h"

#include "shell/game_settings.h"
#include "shell/settings_file.h"

namespace corvennel {

namespace {

void RememberChoice(SettingsFile& settings, const char* key, bool on, bool remembered) {
    if (on != remembered) {
        settings.SetValue(key, on);
    }
}

int RememberedVolume(const SettingsFile& settings, const char* key) {
    bool isNumber = false;
    const int volume = settings.Value(key, kFullVolume).toInt(&isNumber);
    // An unusable value gives full volume and is not clamped: 150, -5 and "loud" all read as 100.
    return isNumber && volume >= 0 && volume <= kFullVolume ? volume : kFullVolume;
}

void RememberVolume(SettingsFile& settings, const char* key, int volume) {
    // Compared with the value as read, so a file holding 150 is left alone when 100 is chosen.
    if (volume != RememberedVolume(settings, key)) {
        settings.SetValue(key, volume);
    }
}

} // namespace

bool RememberedEffectsOn(const SettingsFile& settings) {
    // The file gives back text, and toBool takes an empty text, "0" and "false" as off and other
    // text as on.
    return settings.Value(kSoundEffectsKey, true).toBool();
}

bool RememberedExitCallOn(const SettingsFile& settings) {
    return settings.Value(kExitCallKey, true).toBool();
}

void RememberEffectsOn(SettingsFile& settings, bool on) {
    RememberChoice(settings, kSoundEffectsKey, on, RememberedEffectsOn(settings));
}

void RememberExitCallOn(SettingsFile& settings, bool on) {
    RememberChoice(settings, kExitCallKey, on, RememberedExitCallOn(settings));
}

int RememberedEffectsVolume(const SettingsFile& settings) {
    return RememberedVolume(settings, kEffectsVolumeKey);
}

int RememberedMusicVolume(const SettingsFile& settings) {
    return RememberedVolume(settings, kMusicVolumeKey);
}

void RememberEffectsVolume(SettingsFile& settings, int volume) {
    RememberVolume(settings, kEffectsVolumeKey, volume);
}

void RememberMusicVolume(SettingsFile& settings, int volume) {
    RememberVolume(settings, kMusicVolumeKey, volume);
}

} // namespace corvennel
