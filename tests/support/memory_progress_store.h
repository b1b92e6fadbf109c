#pragma once

#include "game/player_progress.h"

#include <map>

namespace corvennel::testing {

// Progress kept in memory, as the settings file would keep it. With `keeps`
// false it holds changes as unkept, as a file whose lock another program
// holds would, and keeps them all at the next Keep once `keeps` is true.
class MemoryProgressStore : public ProgressStore {
  public:
    std::optional<std::int64_t> Number(const std::string& name) const override {
        const auto found = numbers.find(name);
        return found != numbers.end() ? std::optional(found->second) : std::nullopt;
    }
    std::vector<std::string> NamesUnder(const std::string& group) const override {
        std::vector<std::string> names;
        const std::string prefix = group + "/";
        for (auto it = numbers.lower_bound(prefix);
             it != numbers.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
            names.push_back(it->first);
        }
        return names;
    }
    bool Keep(const ProgressChanges& changes) override {
        for (const auto& [name, value] : changes) {
            if (value) {
                numbers[name] = *value;
            } else {
                numbers.erase(name);
            }
            unkept[name] = value;
        }
        if (!keeps) {
            return false;
        }
        for (const auto& [name, value] : unkept) {
            if (value) {
                kept[name] = *value;
            } else {
                kept.erase(name);
            }
        }
        unkept.clear();
        return true;
    }

    bool keeps = true;
    std::map<std::string, std::int64_t> numbers; // as the game sees them
    std::map<std::string, std::int64_t> kept;    // as the file holds them
    std::map<std::string, std::optional<std::int64_t>> unkept;
};

} // namespace corvennel::testing
