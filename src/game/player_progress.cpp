#include "game/player_progress.h"

#include "level/level_fingerprint.h"

#include <algorithm>
#include <limits>

namespace corvennel {

namespace {

std::string NameIn(const char* group, std::uint64_t fingerprint) {
    return std::string(group) + "/" + FingerprintText(fingerprint);
}

// The name of the age of the best time kept under `timeName`.
std::string AgeNameOf(const std::string& timeName) {
    return std::string(kBestTimeAgesName) + timeName.substr(std::string(kBestTimesName).size());
}

} // namespace

std::optional<std::int16_t> PlayerProgress::LevelUnder(const char* name) const {
    const auto number = store_.Number(name);
    if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
        *number > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt; // a value mangled by hand is no level
    }
    return static_cast<std::int16_t>(*number);
}

std::int16_t PlayerProgress::LevelToContinue() const {
    return LevelUnder(kLastLevelName).value_or(1);
}

std::optional<std::int16_t> PlayerProgress::HighestLevel() const {
    return LevelUnder(kHighestLevelName);
}

void PlayerProgress::LevelStarted(std::int16_t level) {
    ProgressChanges changes;
    if (LevelUnder(kLastLevelName) != level) {
        changes.emplace_back(kLastLevelName, level);
    }
    const auto highest = HighestLevel();
    if (!highest || level > *highest) {
        changes.emplace_back(kHighestLevelName, level);
    }
    // Called even with no changes: a best time the last finish could not
    // keep gets its next chance here.
    store_.Keep(changes);
}

std::optional<std::int64_t> PlayerProgress::BestTime(std::uint64_t fingerprint) const {
    const auto passes = store_.Number(NameIn(kBestTimesName, fingerprint));
    if (!passes || *passes < 1 || *passes > kLongestBestTime) {
        return std::nullopt;
    }
    return passes;
}

FinishRecord PlayerProgress::RecordFinish(std::uint64_t fingerprint, std::int64_t passes) {
    if (passes < 1 || passes > kLongestBestTime) {
        return FinishRecord::NoNewBest;
    }
    const auto best = BestTime(fingerprint);
    if (best && *best <= passes) {
        return FinishRecord::NoNewBest;
    }
    // The count only grows by one a best time; a count mangled by hand starts again.
    const auto setSoFar = store_.Number(kBestTimesSetName);
    const std::int64_t age =
        setSoFar && *setSoFar >= 0 && *setSoFar < std::numeric_limits<std::int64_t>::max()
            ? *setSoFar + 1
            : 1;
    ProgressChanges changes = {{NameIn(kBestTimesName, fingerprint), passes},
                               {NameIn(kBestTimeAgesName, fingerprint), age},
                               {kBestTimesSetName, age}};
    DropOldestBestTimes(changes);
    return store_.Keep(changes) ? FinishRecord::NewBestKept : FinishRecord::NewBestNotKept;
}

void PlayerProgress::DropOldestBestTimes(ProgressChanges& changes) const {
    std::vector<std::string> names = store_.NamesUnder(kBestTimesName);
    const std::string& added = changes.front().first;
    if (std::find(names.begin(), names.end(), added) == names.end()) {
        names.push_back(added);
    }
    if (names.size() <= kMaxBestTimes) {
        return;
    }
    // Oldest first; a time without an age was set before ages were kept.
    std::vector<std::pair<std::int64_t, std::string>> aged;
    for (const std::string& name : names) {
        const std::int64_t age = name == added ? std::numeric_limits<std::int64_t>::max()
                                               : store_.Number(AgeNameOf(name)).value_or(0);
        aged.emplace_back(age, name);
    }
    const auto excess = static_cast<std::ptrdiff_t>(names.size() - kMaxBestTimes);
    std::partial_sort(aged.begin(), aged.begin() + excess, aged.end());
    for (auto it = aged.begin(); it != aged.begin() + excess; ++it) {
        changes.emplace_back(it->second, std::nullopt);
        changes.emplace_back(AgeNameOf(it->second), std::nullopt);
    }
}

} // namespace corvennel
