#include "shell/settings_progress_store.h"

#include "shell/settings_file.h"

namespace corvennel {

std::optional<std::int64_t> SettingsProgressStore::Number(const std::string& name) const {
    bool isNumber = false;
    const qlonglong value = settings_.Value(name.c_str(), {}).toLongLong(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    return value;
}

void SettingsProgressStore::SetNumber(const std::string& name, std::int64_t value) {
    settings_.SetValue(name.c_str(), static_cast<qlonglong>(value));
}

} // namespace corvennel
