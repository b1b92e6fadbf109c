#pragma once

#include "level/level_data.h"
#include "level/level_folders.h"

#include <cstdint>
#include <string>

namespace corvennel {

// Reads level `level` in the editor's spelling of its name ("Maze3.lvgrd"),
// from the first of `levels`' folders that holds it, into `into`: all or
// nothing. On failure false, `into` unchanged, and `why` (when given) names
// the file, the line and the fault: "Maze4.lvgrd, line 12501: the file ends after...".
bool LoadMaze(const LevelFolders& levels, std::int16_t level, LevelData& into,
              std::string* why = nullptr);

// Writes `maze` as level `level` into `levels`' save folder, replacing the
// file of that number that LoadMaze would read there. On failure false, any
// previous file left as it was, and `why` (when given) says why in plain
// words: "The disk is full."
bool SaveMaze(const LevelFolders& levels, std::int16_t level, const LevelData& maze,
              std::string* why = nullptr);

} // namespace corvennel
