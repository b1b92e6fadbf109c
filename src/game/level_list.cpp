/*
 * Collects the level numbers found in the searched folders into a sorted set, then asks
 * LevelFolders which file each number stands for, so a number present in several folders is listed
 * once. ListLevels builds on that list and adds best times, looked up by the file's fingerprint
 * rather than its number.
 */
#include "game/level_list.h"

#include "level/level_file_name.h"
#include "level/level_fingerprint.h"

#include <set>
#include <system_error>

namespace corvennel {

namespace {

// The level numbers whose files lie in `folder`.
void AddNumbersIn(const std::filesystem::path& folder, std::set<std::int16_t>& numbers) {
    std::error_code error;
    // With an error_code, a folder that is missing or unreadable adds no numbers instead of
    // throwing, and an error midway keeps those already found.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (const auto level = LevelOfFileName(entry->path().filename().string())) {
            numbers.insert(*level);
        }
    }
}

// Compares the folders on disk, so two spellings of one path match. A failed lookup gives false,
// which makes the level count as the player's own.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

} // namespace

std::vector<LevelListEntry> ListLevels(const LevelFolders& levels,
                                       const std::filesystem::path& shippedFolder,
                                       const PlayerProgress& progress) {
    std::vector<LevelListEntry> entries = ListLevelFiles(levels, shippedFolder);
    for (LevelListEntry& entry : entries) {
        if (const auto fingerprint = LevelFingerprint(entry.file)) {
            entry.bestTime = progress.BestTime(*fingerprint);
        }
    }
    return entries;
}

std::vector<LevelListEntry> ListLevelFiles(const LevelFolders& levels,
                                           const std::filesystem::path& shippedFolder) {
    std::set<std::int16_t> numbers;
    for (const std::filesystem::path& folder : levels.searched) {
        AddNumbersIn(folder, numbers);
    }
    std::vector<LevelListEntry> entries;
    for (const std::int16_t level : numbers) {
        LevelListEntry entry;
        entry.level = level;
        entry.file = levels.Find(level, LevelNameSpelling::Game);
        std::error_code error;
        if (!std::filesystem::is_regular_file(entry.file, error)) {
            continue; // a directory or FIFO under a level's name is no level
        }
        entry.own = !SameFolder(entry.file.parent_path(), shippedFolder);
        entries.push_back(entry);
    }
    return entries;
}

} // namespace corvennel
