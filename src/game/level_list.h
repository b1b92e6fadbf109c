#pragma once

#include "game/player_progress.h"
#include "level/level_folders.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvennel {

// One level as File > "Levels..." lists it.
struct LevelListEntry {
    std::int16_t level = 0;
    std::filesystem::path file;           // the file the game plays for this number
    bool own = false;                     // the player's own level, not a shipped one
    std::optional<std::int64_t> bestTime; // passes; set once its content was finished
};

// Every level the game can play from `levels`, by number, each from the file
// the game would play. A level is the player's own when its file lies outside
// `shippedFolder`; a game run from its own folder keeps every level there, so
// all of them count as shipped.
std::vector<LevelListEntry> ListLevels(const LevelFolders& levels,
                                       const std::filesystem::path& shippedFolder,
                                       const PlayerProgress& progress);

// The same levels with no best times, for lists that show none.
std::vector<LevelListEntry> ListLevelFiles(const LevelFolders& levels,
                                           const std::filesystem::path& shippedFolder);

} // namespace corvennel
