#pragma once

#include <cstdint>

namespace corvennel {

// A level's entrance, exit and colour: the five values a level file holds
// after its cells. The level file, the game and the editor all keep them in
// this one form, so a level passes between them whole.
struct LevelFields {
    std::int16_t EntranceX = 0; // cells
    std::int16_t EntranceY = 0;
    std::int16_t ExitX = 0;
    std::int16_t ExitY = 0;
    std::int32_t lgMazeColor = 0; // packed 0x00BBGGRR

    bool operator==(const LevelFields&) const = default;
};

} // namespace corvennel
