#include "game/load_level.h"

#include "editor/level_file_name.h"
#include "game/rounding.h"

#include <memory>

namespace corvennel {

namespace {

// Editor codes above the tiles: the four doors are walls, the rest floor.
int WallValueOfSpecialCode(int editorCode) {
    switch (editorCode) {
    case 1000: return 575;
    case 3000: return 600;
    case 5000: return 625;
    case 7000: return 650;
    default: return 0;
    }
}

} // namespace

std::int16_t GameCodeFromEditorCode(std::int16_t editorCode) {
    int v = editorCode;
    if (v > 550) {
        v = WallValueOfSpecialCode(v);
    } else if (v > 0) {
        v += 25;
    }
    return static_cast<std::int16_t>(RoundHalfEven(v / 25.0));
}

bool LoadLevelFile(GameState& state, const std::filesystem::path& file, LevelFileError* error) {
    auto level = std::make_unique<LevelData>();
    if (!ReadLevelFile(file, *level, error)) {
        return false;
    }
    if (!LevelGrid::Contains(level->exitX, level->exitY)) {
        if (error) {
            *error = {kGridSize * kGridSize + 3, "the exit (" + std::to_string(level->exitX) +
                                                     ", " + std::to_string(level->exitY) +
                                                     ") lies outside the grid"};
        }
        return false;
    }
    for (std::size_t i = 0; i < level->grid.cells.size(); ++i) {
        state.GameGrid.cells[i] = GameCodeFromEditorCode(level->grid.cells[i]);
    }
    state.EntranceX = level->entranceX;
    state.EntranceY = level->entranceY;
    state.ExitX = level->exitX;
    state.ExitY = level->exitY;
    state.lgMazeColor = level->mazeColor;
    state.GameGrid.at(state.ExitX, state.ExitY) = kExitDoorCode;
    return true;
}

bool LoadLevel(GameState& state, const std::filesystem::path& dir, std::int16_t level,
               LevelFileError* error) {
    return LoadLevelFile(state, FindLevelFile(dir, level, LevelNameSpelling::Game), error);
}

} // namespace corvennel
