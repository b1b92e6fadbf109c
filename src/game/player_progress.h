#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvennel {

// Changes to the player's progress: a number under a name, or nothing to
// forget the name.
using ProgressChanges = std::vector<std::pair<std::string, std::optional<std::int64_t>>>;

// Where the player's progress is kept: whole numbers under names. The game
// keeps them in its settings file; tests keep them in memory.
class ProgressStore {
  public:
    virtual ~ProgressStore() = default;
    // The number under `name`, as last changed; nothing when there is none or
    // it is not a number.
    virtual std::optional<std::int64_t> Number(const std::string& name) const = 0;
    // The names directly under the group `group`, each with the group before it.
    virtual std::vector<std::string> NamesUnder(const std::string& group) const = 0;
    // Makes `changes`, all together, and keeps them along with any changes
    // that could not be kept before. False when they could not be kept for
    // now: they hold for this run and are kept at the next call that can.
    virtual bool Keep(const ProgressChanges& changes) = 0;
};

// The names progress is kept under.
inline constexpr const char* kLastLevelName = "progress/last-level";
inline constexpr const char* kHighestLevelName = "progress/highest-level";
// Best times lie under this group, one name per level content.
inline constexpr const char* kBestTimesName = "best-times";
// When each best time was last set, as a count of the best times set so far,
// under the same names as the times; and that count.
inline constexpr const char* kBestTimeAgesName = "best-time-ages";
inline constexpr const char* kBestTimesSetName = "progress/best-times-set";

// The most best times kept: past that, the one set longest ago goes, so the
// settings file stays far below the size the game reads back.
inline constexpr std::size_t kMaxBestTimes = 2000;
// The longest time of play a level's best time can be: 100 hours of passes.
// Anything longer in the file was not written by the game.
inline constexpr std::int64_t kLongestBestTime = std::int64_t{25} * 60 * 60 * 100;

// What became of a finish: no new best time, a new best kept, or a new best
// that could not be kept for now (it is kept at the next chance).
enum class FinishRecord { NoNewBest, NewBestKept, NewBestNotKept };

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
    // Level `level` starts: it is the last played, and reached. Anything that
    // could not be kept before is tried again.
    void LevelStarted(std::int16_t level);

    // The fewest passes from start to exit of the level with `fingerprint`;
    // nothing when it was never finished, or the time kept is not plausible.
    std::optional<std::int64_t> BestTime(std::uint64_t fingerprint) const;
    // The level with `fingerprint` was finished in `passes`: kept when that is
    // its first or a new best time. A time of no passes or longer than
    // kLongestBestTime is no best time.
    FinishRecord RecordFinish(std::uint64_t fingerprint, std::int64_t passes);

  private:
    std::optional<std::int16_t> LevelUnder(const char* name) const;
    // Adds to `changes` the dropping of the best times set longest ago, while
    // more than kMaxBestTimes would be kept.
    void DropOldestBestTimes(ProgressChanges& changes) const;

    ProgressStore& store_;
};

} // namespace corvennel
