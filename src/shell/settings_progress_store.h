#pragma once

#include "game/player_progress.h"

namespace corvennel {

class SettingsFile;

// The player's progress kept in the game's settings file.
class SettingsProgressStore : public ProgressStore {
  public:
    explicit SettingsProgressStore(SettingsFile& settings) : settings_(settings) {}

    std::optional<std::int64_t> Number(const std::string& name) const override;
    std::vector<std::string> NamesUnder(const std::string& group) const override;
    bool Keep(const ProgressChanges& changes) override;

  private:
    SettingsFile& settings_;
};

} // namespace corvennel
