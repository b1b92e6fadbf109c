#pragma once

#include "shell/game_settings.h"

#include <QString>

#include <optional>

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

// The high view's field of view in degrees and its brightness in percent,
// as last chosen; a value missing, not a whole number or out of range gives
// the first ones (60 degrees, 100 %).
int RememberedFieldOfView(const SettingsFile& settings);
void RememberFieldOfView(SettingsFile& settings, int degrees);
int RememberedBrightness(const SettingsFile& settings);
void RememberBrightness(SettingsFile& settings, int percent);

// A whole number from `low` to `high` in `text` (blanks around allowed), if any.
std::optional<int> WholeNumberIn(const QString& text, int low, int high);

} // namespace corvennel
