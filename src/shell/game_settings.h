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
// Whether Options > "Sound Effects" and Options > "Exit Call" are on: true or false.
inline constexpr const char* kSoundEffectsKey = "sound/effects";
inline constexpr const char* kExitCallKey = "sound/exit-call";
// The sliders of Options > "Volume...": 0 (silent) to 100 (full).
inline constexpr const char* kEffectsVolumeKey = "sound/effects-volume";
inline constexpr const char* kMusicVolumeKey = "sound/music-volume";
// The window's size, Options > "Window Size": 1, 2 or 3 times the classic size.
inline constexpr const char* kWindowScaleKey = "window/scale";

// How the 3D view is drawn, Options > "Detail": classic or high.
inline constexpr const char* kViewDetailKey = "view/detail";
// Whether Options > "Smooth Motion" is on (high detail only): true or false.
inline constexpr const char* kSmoothMotionKey = "view/smooth";
// The high view's field of view, Options > "Field of View...": degrees, 60 to 110.
inline constexpr const char* kFieldOfViewKey = "view/fov";
// The high view's brightness, Options > "Brightness...": percent, 50 to 200.
inline constexpr const char* kBrightnessKey = "view/brightness";

// The keys of each action, Options > "Controls...": key names such as "Up"
// or "Alt+Left", separated by commas.
inline constexpr const char* kForwardKeysKey = "controls/forward";
inline constexpr const char* kBackKeysKey = "controls/back";
inline constexpr const char* kTurnLeftKeysKey = "controls/turn-left";
inline constexpr const char* kTurnRightKeysKey = "controls/turn-right";
inline constexpr const char* kStepLeftKeysKey = "controls/step-left";
inline constexpr const char* kStepRightKeysKey = "controls/step-right";
inline constexpr const char* kPauseKeysKey = "controls/pause";
inline constexpr const char* kMapKeysKey = "controls/map";
inline constexpr const char* kMapZoomInKeysKey = "controls/map-zoom-in";
inline constexpr const char* kMapZoomOutKeysKey = "controls/map-zoom-out";
// Whether Options > "Mouse Turning" is on: true or false.
inline constexpr const char* kMouseTurningKey = "controls/mouse-turning";
// How far the mouse turns, Options > "Controls...": percent of a half-degree
// a pixel, 25 to 400.
inline constexpr const char* kMouseSensitivityKey = "controls/mouse-sensitivity";
// The level last played and the highest level reached: level numbers.
inline constexpr const char* kLastLevelKey = "progress/last-level";
inline constexpr const char* kHighestLevelKey = "progress/highest-level";
// The group of best times: under it, one key per level content (a
// fingerprint of the level file's bytes, in hexadecimal), the passes from
// the level's start to its exit.
inline constexpr const char* kBestTimesGroup = "best-times";
// When each best time was set, under the same fingerprints, and how many
// best times were set so far: the oldest goes once too many are kept.
inline constexpr const char* kBestTimeAgesGroup = "best-time-ages";
inline constexpr const char* kBestTimesSetKey = "progress/best-times-set";

// Every key above; a new setting is added here too.
inline constexpr std::array kSettingsKeys = {
    kMusicKey,        kWindowScaleKey,   kViewDetailKey,       kSmoothMotionKey,
    kForwardKeysKey,  kBackKeysKey,      kTurnLeftKeysKey,     kTurnRightKeysKey,
    kStepLeftKeysKey, kStepRightKeysKey, kPauseKeysKey,        kMouseTurningKey,
    kLastLevelKey,    kHighestLevelKey,  kBestTimesGroup,      kBestTimeAgesGroup,
    kBestTimesSetKey, kMapKeysKey,       kMapZoomInKeysKey,    kMapZoomOutKeysKey,
    kFieldOfViewKey,  kBrightnessKey,    kMouseSensitivityKey, kSoundEffectsKey,
    kExitCallKey,     kEffectsVolumeKey, kMusicVolumeKey};

} // namespace corvennel
