#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvennel {

// Where the player's progress is kept: whole numbers under names. The game
// keeps them in its settings file; tests keep them in memory.
class ProgressStore {
  public:
    virtual ~ProgressStore() = default;
    // The number under `name`; nothing when there is none or it is not a number.
    virtual std::optional<std::int64_t> Number(const std::string& name) const = 0;
    virtual void SetNumber(const std::string& name, std::int64_t value) = 0;
};

// The names progress is kept under.
inline constexpr const char* kLastLevelName = "progress/last-level";
inline constexpr const char* kHighestLevelName = "progress/highest-level";
// Best times lie under this group, one name per level content.
inline constexpr const char* kBestTimesName = "best-times";

// What the player has done across runs: the level last played, the highest
// reached, and the best time of each level's content. A best time belongs to
// the level file's bytes, so once a file changes its old time no longer counts.
class PlayerProgress {
  public:
    explicit PlayerProgress(ProgressStore& store) : store_(store) {}

    // The level Enter on the title screen starts: the last played, 1 at first.
    std::int16_t LevelToContinue() const;
    // The highest level reached so far, if any.
    std::optional<std::int16_t> HighestLevel() const;
    // Level `level` starts: it is the last played, and reached.
    void LevelStarted(std::int16_t level);

    // The fewest passes from start to exit of the level with `fingerprint`;
    // nothing when it was never finished.
    std::optional<std::int64_t> BestTime(std::uint64_t fingerprint) const;
    // The level with `fingerprint` was finished in `passes`: true, and kept,
    // when that is its first or a new best time.
    bool RecordFinish(std::uint64_t fingerprint, std::int64_t passes);

  private:
    std::optional<std::int16_t> LevelUnder(const char* name) const;

    ProgressStore& store_;
};

} // namespace corvennel
