#pragma once

namespace corvennel {

class SettingsFile;

// Whether Options > "Mouse Turning" was left on; off when never set.
bool RememberedMouseTurning(const SettingsFile& settings);
// Keeps the "Mouse Turning" check mark for the next run, unless the file
// holds it already.
void RememberMouseTurning(SettingsFile& settings, bool on);

} // namespace corvennel
