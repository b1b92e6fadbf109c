#include "game/player_progress.h"

#include "level/level_fingerprint.h"

#include <limits>

namespace corvennel {

namespace {

std::string BestTimeName(std::uint64_t fingerprint) {
    return std::string(kBestTimesName) + "/" + FingerprintText(fingerprint);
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
    if (LevelUnder(kLastLevelName) != level) {
        store_.SetNumber(kLastLevelName, level);
    }
    const auto highest = HighestLevel();
    if (!highest || level > *highest) {
        store_.SetNumber(kHighestLevelName, level);
    }
}

std::optional<std::int64_t> PlayerProgress::BestTime(std::uint64_t fingerprint) const {
    const auto passes = store_.Number(BestTimeName(fingerprint));
    if (!passes || *passes < 1) {
        return std::nullopt;
    }
    return passes;
}

bool PlayerProgress::RecordFinish(std::uint64_t fingerprint, std::int64_t passes) {
    const auto best = BestTime(fingerprint);
    if (best && *best <= passes) {
        return false;
    }
    store_.SetNumber(BestTimeName(fingerprint), passes);
    return true;
}

} // namespace corvennel
