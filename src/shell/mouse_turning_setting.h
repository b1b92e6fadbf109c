#pragma once

namespace corvennel {

class SettingsFile;

// Whether Options > "Mouse Turning" was left on; off when never set.
bool RememberedMouseTurning(const SettingsFile& settings);
// Keeps the "Mouse Turning" check mark for the next run, unless the file
// holds it already.
void RememberMouseTurning(SettingsFile& settings, bool on);

// The mouse turning's sensitivity in percent, Options > "Controls...": 100
// when never set or not a whole number from 25 to 400.
int RememberedMouseSensitivity(const SettingsFile& settings);
void RememberMouseSensitivity(SettingsFile& settings, int percent);

} // namespace corvennel
