/*
 * Keeps the 3D view's options in the settings file and reads them back from text, with a default
 * for any text not accepted. Unlike the sound settings, the setters here write without first
 * comparing with the remembered value.
 */
#include "shell/view_detail_setting.h"

#include "render/high_brightness.h"
#include "render/high_view.h"
#include "shell/settings_file.h"

namespace corvennel {

namespace {

constexpr const char* kClassicValue = "classic";
constexpr const char* kHighValue = "high";

} // namespace

ViewDetail RememberedViewDetail(const SettingsFile& settings) {
    const QString value = settings.Value(kViewDetailKey, kClassicValue).toString();
    // The comparison is exact, so "High" reads as Classic.
    return value == kHighValue ? ViewDetail::High : ViewDetail::Classic;
}

void RememberViewDetail(SettingsFile& settings, ViewDetail detail) {
    settings.SetValue(kViewDetailKey, detail == ViewDetail::High ? kHighValue : kClassicValue);
}

bool RememberedSmoothMotion(const SettingsFile& settings) {
    // Compared as text because toBool would take nearly any text as on; here "1" or "True" counts
    // as off.
    return settings.Value(kSmoothMotionKey, false).toString() == "true";
}

void RememberSmoothMotion(SettingsFile& settings, bool on) {
    settings.SetValue(kSmoothMotionKey, on);
}

std::optional<int> WholeNumberIn(const QString& text, int low, int high) {
    bool whole = false;
    // toInt fails on empty text, on "75.5" and on a number too large for int, so none of these
    // passes as 0. Both bounds are themselves allowed.
    const int value = text.trimmed().toInt(&whole);
    if (!whole || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

int RememberedFieldOfView(const SettingsFile& settings) {
    // A number out of range is not moved to the nearer bound: one above the widest gives the
    // narrowest.
    return WholeNumberIn(settings.Value(kFieldOfViewKey, {}).toString(), kNarrowestFieldOfView,
                         kWidestFieldOfView)
        .value_or(kNarrowestFieldOfView);
}

void RememberFieldOfView(SettingsFile& settings, int degrees) {
    settings.SetValue(kFieldOfViewKey, degrees);
}

int RememberedBrightness(const SettingsFile& settings) {
    return WholeNumberIn(settings.Value(kBrightnessKey, {}).toString(), kDimmestBrightness,
                         kBrightestBrightness)
        .value_or(kDrawnBrightness);
}

void RememberBrightness(SettingsFile& settings, int percent) {
    settings.SetValue(kBrightnessKey, percent);
}

} // namespace corvennel
