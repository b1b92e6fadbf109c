/*
 * Brings a level into play by number, by file or from parsed data; each way ends in LoadLevelData,
 * which does the writing to the state.
 */
#include "game/load_level.h"

#include "level/level_file_name.h"

#include <memory>
#include <string>

namespace corvennel {

bool LoadLevelData(GameState& state, const LevelData& level, LevelFileError* error) {
    if (!LevelGrid::Contains(level.ExitX, level.ExitY)) {
        if (error) {
            *error = {kGridSize * kGridSize + 3,
                      "the exit (" + std::to_string(level.ExitX) + ", " +
                          std::to_string(level.ExitY) + ") lies outside the grid",
                      {}};
        }
        return false;
    }
    // The exit test has to stay ahead of this first write, or a refused level would leave the
    // state half changed.
    MakeGameGrid(level.grid, level.ExitX, level.ExitY, state.GameGrid);
    static_cast<LevelFields&>(state) = level;
    return true;
}

bool LoadLevelFile(GameState& state, const std::filesystem::path& file, LevelFileError* error) {
    // Reading into a separate LevelData keeps a file that fails partway from touching the state.
    auto level = std::make_unique<LevelData>();
    if (!ReadLevelFile(file, *level, error)) {
        return false;
    }
    if (!LoadLevelData(state, *level, error)) {
        if (error) {
            // LoadLevelData knows no path, so its error gets one here.
            error->file = file;
        }
        return false;
    }
    return true;
}

bool LoadLevel(GameState& state, const LevelFolders& levels, std::int16_t level,
               LevelFileError* error) {
    return LoadLevelFile(state, levels.Find(level, LevelNameSpelling::Game), error);
}

} // namespace corvennel
