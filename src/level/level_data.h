#pragma once

#include "level/level_fields.h"
#include "level/level_grid.h"

#include <cstdint>

namespace corvennel {

// Values in a level file: the cells (editor codes), then the entrance, the exit
// and the level colour.
struct LevelData : LevelFields {
    LevelGrid grid;

    bool operator==(const LevelData&) const = default;
};

// Values in one level file: 201 x 201 cells and five level fields.
inline constexpr int kLevelFileValues = kGridSize * kGridSize + 5;

} // namespace corvennel
