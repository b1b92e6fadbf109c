#include "level/game_codes.h"

#include "level/cell_codes.h"
#include "level/rounding.h"

#include <array>
#include <limits>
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

// Every signed 16-bit editor code's game code, from -32768 up: a level's cells
// are turned by looking them up, which the editor does after every edit.
using GameCodeTable = std::array<std::int16_t, 65536>;

std::unique_ptr<const GameCodeTable> MakeGameCodeTable() {
    auto table = std::make_unique<GameCodeTable>();
    for (int code = std::numeric_limits<std::int16_t>::min();
         code <= std::numeric_limits<std::int16_t>::max(); ++code) {
        (*table)[static_cast<std::uint16_t>(code)] =
            GameCodeFromEditorCode(static_cast<std::int16_t>(code));
    }
    return table;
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

void MakeGameGrid(const LevelGrid& editorGrid, int exitX, int exitY, LevelGrid& gameGrid) {
    static const std::unique_ptr<const GameCodeTable> table = MakeGameCodeTable();
    for (std::size_t i = 0; i < editorGrid.cells.size(); ++i) {
        gameGrid.cells[i] = (*table)[static_cast<std::uint16_t>(editorGrid.cells[i])];
    }
    gameGrid.at(exitX, exitY) = kExitDoorCode;
}

} // namespace corvennel
