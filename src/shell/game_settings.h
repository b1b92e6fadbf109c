#pragma once

#include <array>

namespace corvennel {

// The game's one settings file, ~/.config/corvennel/corvennel.conf (or under
// $XDG_CONFIG_HOME): every setting is read and written under these names.
inline constexpr const char* kSettingsOrganisation = "corvennel";
inline constexpr const char* kSettingsApplication = "corvennel";

// The keys of the settings file, each described in the game's manual page.
// Whether Options > "Music" is on: true or false.
inline constexpr const char* kMusicKey = "music/on";
// The window's size, Options > "Window Size": 1, 2 or 3 times the classic size.
inline constexpr const char* kWindowScaleKey = "window/scale";

// Every key above; a new setting is added here too.
inline constexpr std::array kSettingsKeys = {kMusicKey, kWindowScaleKey};

} // namespace corvennel
