#pragma once

#include "shell/game_settings.h"

namespace corvennel {

class SettingsFile;

// How the 3D view is drawn, Options > "Detail": the classic view of 120 rays
// stretched to the view, or the high-detail view, one ray per pixel column at
// the size the view is shown.
enum class ViewDetail { Classic, High };

// The detail chosen last time; Classic when none was chosen or the value is
// neither "classic" nor "high".
ViewDetail RememberedViewDetail(const SettingsFile& settings);
void RememberViewDetail(SettingsFile& settings, ViewDetail detail);

// Whether Options > "Smooth Motion" was left on; off when not a plain true.
bool RememberedSmoothMotion(const SettingsFile& settings);
void RememberSmoothMotion(SettingsFile& settings, bool on);

} // namespace corvennel
