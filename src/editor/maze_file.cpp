/*
 * Moves a level between memory and its numbered file, with LevelFolders turning the number into a
 * path. Both directions report failure by returning false and, if the caller passed a string, a
 * reason in it.
 */
#include "editor/maze_file.h"

#include "level/level_file.h"

#include <memory>

namespace corvennel {

bool LoadMaze(const LevelFolders& levels, std::int16_t level, LevelData& into, std::string* why) {
    // Read aside first, so that a file that fails half-way changes nothing.
    auto read = std::make_unique<LevelData>();
    LevelFileError error;
    if (!ReadLevelFile(levels.Find(level, LevelNameSpelling::Editor), *read, &error)) {
        if (why) {
            *why = LevelFileErrorSentence(error);
        }
        return false;
    }
    into = *read;
    return true;
}

bool SaveMaze(const LevelFolders& levels, std::int16_t level, const LevelData& maze,
              std::string* why) {
    const auto path = levels.PrepareSave(level, LevelNameSpelling::Editor, why);
    // An empty path means failure; PrepareSave was handed `why` itself, so nothing is filled in
    // here.
    if (path.empty()) {
        return false;
    }
    SaveError error;
    if (!WriteLevelFile(path, maze, &error)) {
        if (why) {
            *why = error.cause;
        }
        return false;
    }
    return true;
}

} // namespace corvennel
