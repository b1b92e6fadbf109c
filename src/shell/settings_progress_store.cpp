/*
 * Adapts the settings file to the progress store: names and numbers are converted between standard
 * and Qt types, while lookup, merging and writing stay with the SettingsFile it refers to.
 */
#include "shell/settings_progress_store.h"

#include "shell/settings_file.h"

namespace corvennel {

std::optional<std::int64_t> SettingsProgressStore::Number(const std::string& name) const {
    bool isNumber = false;
    // A missing key gives an invalid QVariant, whose empty text does not parse, so it ends as
    // nullopt and not as 0.
    const qlonglong value =
        settings_.Value(QString::fromStdString(name), {}).toString().toLongLong(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> SettingsProgressStore::NamesUnder(const std::string& group) const {
    std::vector<std::string> names;
    for (const QString& key : settings_.KeysUnder(QString::fromStdString(group))) {
        names.push_back(key.toStdString());
    }
    return names;
}

bool SettingsProgressStore::Keep(const ProgressChanges& changes) {
    SettingsChanges settingsChanges;
    for (const auto& [name, value] : changes) {
        // No value stays nullopt, which removes the key.
        settingsChanges.emplace_back(QString::fromStdString(name),
                                     value ? std::optional<QVariant>(qlonglong(*value))
                                           : std::nullopt);
    }
    return settings_.Change(settingsChanges);
}

} // namespace corvennel
