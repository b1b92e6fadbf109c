/*
 * Moves a level between its file and the editor, whose cells live in a grid shared through a
 * pointer and whose other values are plain members. Both directions go through a LevelData on the
 * heap, which keeps a failed read away from the live state.
 */
#include "editor/mod_map.h"

#include "level/level_file.h"

#include <memory>

namespace corvennel {

namespace {

constexpr std::int16_t kMazeOk = 0;
constexpr std::int16_t kMazeFailed = 1;

} // namespace

// Only the grid's address is kept, so the grid must outlive this object.
modMap::modMap(LevelFolders levels, LevelGrid& grid) : levels_(std::move(levels)), grid_(&grid) {}

std::int16_t modMap::LoadMaze(std::int16_t intLevel, std::string* why) {
    const auto path = levels_.Find(intLevel, LevelNameSpelling::Editor);
    auto level = std::make_unique<LevelData>();
    LevelFileError error;
    // The file is read into `level` alone; the grid and members are assigned after this check,
    // which is what makes a load all or nothing.
    if (!ReadLevelFile(path, *level, &error)) {
        if (why) {
            *why = LevelFileErrorSentence(error);
        }
        return kMazeFailed;
    }
    *grid_ = level->grid;
    EntranceX = level->entranceX;
    EntranceY = level->entranceY;
    ExitX = level->exitX;
    ExitY = level->exitY;
    lgMazeColor = level->mazeColor;
    return kMazeOk;
}

std::int16_t modMap::SaveMaze(std::int16_t intLevel, std::string* why) const {
    auto level = std::make_unique<LevelData>();
    level->grid = *grid_;
    level->entranceX = EntranceX;
    level->entranceY = EntranceY;
    level->exitX = ExitX;
    level->exitY = ExitY;
    level->mazeColor = lgMazeColor;
    const auto path = levels_.PrepareSave(intLevel, LevelNameSpelling::Editor, why);
    // An empty path is the failure signal here; `why` has already gone to PrepareSave, so it is
    // not set again.
    if (path.empty()) {
        return kMazeFailed;
    }
    SaveError error;
    if (!WriteLevelFile(path, *level, &error)) {
        if (why) {
            *why = error.cause;
        }
        return kMazeFailed;
    }
    return kMazeOk;
}

} // namespace corvennel
