#pragma once

namespace corvennel {

// The game's one settings file, ~/.config/corvennel/corvennel.conf (or under
// $XDG_CONFIG_HOME): every setting is read and written under these names.
inline constexpr const char* kSettingsOrganisation = "corvennel";
inline constexpr const char* kSettingsApplication = "corvennel";

} // namespace corvennel
