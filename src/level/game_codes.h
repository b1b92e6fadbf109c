#pragma once

#include "level/level_grid.h"

#include <cstdint>

namespace corvennel {

// The game code of editor cell code `editorCode`: tiles become walls 2..23, the
// four doors walls 23..26, and everything else open floor.
std::int16_t GameCodeFromEditorCode(std::int16_t editorCode);

// The cells of a level as the game plays them: every editor code of `editorGrid`
// turned into its game code, and the exit cell (exitX, exitY), which must lie
// inside the grid, marked as the exit door.
void MakeGameGrid(const LevelGrid& editorGrid, int exitX, int exitY, LevelGrid& gameGrid);

} // namespace corvennel
