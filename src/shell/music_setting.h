#pragma once

namespace corvennel {

class SettingsFile;

// Whether the player last left the "Music" check mark on; on when it was never
// set or the settings cannot be read.
bool RememberedMusicOn(const SettingsFile& settings);

// Keeps the "Music" check mark for the next run. A settings file that cannot be
// written is left as it is: the game goes on, only the choice is not kept.
void RememberMusicOn(SettingsFile& settings, bool on);

} // namespace corvennel
