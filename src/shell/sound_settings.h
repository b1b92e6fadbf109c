#pragma once

namespace corvennel {

class SettingsFile;

// Loudest setting of a volume slider; 0 is silent.
inline constexpr int kFullVolume = 100;

// Whether the player last left Options > "Sound Effects" and Options >
// "Exit Call" on: on when never set or the settings cannot be read.
bool RememberedEffectsOn(const SettingsFile& settings);
bool RememberedExitCallOn(const SettingsFile& settings);
void RememberEffectsOn(SettingsFile& settings, bool on);
void RememberExitCallOn(SettingsFile& settings, bool on);

// The volume sliders, 0 to kFullVolume: full when never set or not a number
// in that range.
int RememberedEffectsVolume(const SettingsFile& settings);
int RememberedMusicVolume(const SettingsFile& settings);
void RememberEffectsVolume(SettingsFile& settings, int volume);
void RememberMusicVolume(SettingsFile& settings, int volume);

} // namespace corvennel
