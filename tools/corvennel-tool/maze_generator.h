#pragma once

#include "level/level_data.h"

#include <cstdint>
#include <optional>

namespace corvennel::tool {

// Smallest and largest maze side the generator makes, in grid cells.
inline constexpr int kMinMazeSize = 9;
inline constexpr int kMaxMazeSize = 199;

// What to generate: the seed fixes every choice, `size` the maze's side in grid
// cells (kMinMazeSize..kMaxMazeSize; an even size is made one smaller), and
// `colour` the level colour 0x00BBGGRR, or one picked from the seed.
struct MazeOptions {
    std::uint64_t seed = 1;
    int size = 21;
    std::optional<std::int32_t> colour;
};

// Generates a level in editor codes: a walled maze of one-cell corridors with
// a few rooms and loops, centred in the grid, wall tiles varied by region,
// coloured doors standing as walls, keys and items lying on the floor, and the
// entrance and the exit at the two ends of the longest way through it. Cells
// outside the maze are empty (-1). The same options give the same level.
LevelData GenerateMaze(const MazeOptions& options);

} // namespace corvennel::tool
