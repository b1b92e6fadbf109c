#include "game/load_level.h"

#include "level/cell_codes.h"
#include "level/rounding.h"

#include <memory>

namespace corvennel {

namespace {

// Editor codes above the tiles: the four doors are walls after the last tile,
// in the order blue, red, green, yellow; keys and items are floor.
int WallValueOfSpecialCode(std::int16_t editorCode) {
    for (std::size_t i = 0; i < kDoorCodes.size(); ++i) {
        if (editorCode == kDoorCodes[i]) {
            return kLastTileCode + kTileCodeStep * static_cast<int>(i + 1);
        }
    }
    return 0;
}

} // namespace

std::int16_t GameCodeFromEditorCode(std::int16_t editorCode) {
    int v = editorCode;
    if (v > kLastTileCode) {
        v = WallValueOfSpecialCode(editorCode);
    } else if (v > 0) {
        v += kTileCodeStep;
    }
    return static_cast<std::int16_t>(RoundHalfEven(v / double{kTileCodeStep}));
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

bool LoadLevel(GameState& state, const LevelFolders& levels, std::int16_t level,
               LevelFileError* error) {
    return LoadLevelFile(state, levels.Find(level, LevelNameSpelling::Game), error);
}

} // namespace corvennel
