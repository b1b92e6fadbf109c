#pragma once

#include "level/level_grid.h"

#include <cstdint>

namespace corvennel {

// Values in a level file: the cells (editor codes), then the entrance, the exit
// and the level colour packed 0x00BBGGRR.
struct LevelData {
    LevelGrid grid;
    std::int16_t entranceX = 0;
    std::int16_t entranceY = 0;
    std::int16_t exitX = 0;
    std::int16_t exitY = 0;
    std::int32_t mazeColor = 0;

    bool operator==(const LevelData&) const = default;
};

// Values in one level file: 201 x 201 cells and five level fields.
inline constexpr int kLevelFileValues = kGridSize * kGridSize + 5;

} // namespace corvennel
