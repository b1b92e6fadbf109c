#include "shell/view_detail_setting.h"

#include "shell/settings_file.h"

namespace corvennel {

namespace {

constexpr const char* kClassicValue = "classic";
constexpr const char* kHighValue = "high";

} // namespace

ViewDetail RememberedViewDetail(const SettingsFile& settings) {
    const QString value = settings.Value(kViewDetailKey, kClassicValue).toString();
    return value == kHighValue ? ViewDetail::High : ViewDetail::Classic;
}

void RememberViewDetail(SettingsFile& settings, ViewDetail detail) {
    settings.SetValue(kViewDetailKey, detail == ViewDetail::High ? kHighValue : kClassicValue);
}

bool RememberedSmoothMotion(const SettingsFile& settings) {
    return settings.Value(kSmoothMotionKey, false).toString() == "true";
}

void RememberSmoothMotion(SettingsFile& settings, bool on) {
    settings.SetValue(kSmoothMotionKey, on);
}

} // namespace corvennel
