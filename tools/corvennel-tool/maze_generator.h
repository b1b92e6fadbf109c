#pragma once

#include "maze_layout.h"

#include "level/level_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace corvennel::tool {

// Smallest and largest maze side the generator makes, in grid cells.
inline constexpr int kMinMazeSize = 9;
inline constexpr int kMaxMazeSize = 199;
// Tiles 1..21 of the tile strip make walls (editor code 25 x tile). Tile 22 is
// left out: the game draws it exactly like the first door.
inline constexpr int kWallTiles = 21;

// What to generate: the seed fixes every choice, `size` the maze's side in grid
// cells (kMinMazeSize..kMaxMazeSize; an even size is made one smaller), and
// `colour` the level colour 0x00BBGGRR, or one picked from the seed.
struct MazeOptions {
    MazeOptions(std::uint64_t seed = 1, int size = 21, std::optional<std::int32_t> colour = {})
        : seed(seed), size(size), colour(colour) {}

    std::uint64_t seed;
    int size;
    std::optional<std::int32_t> colour;
    Layout layout = Layout::Maze;
    // Wall tiles (1..kWallTiles) by region, the last one for pillars and
    // monuments when the layout has them; empty: four picked from the seed.
    std::vector<int> tiles;
    // Leaves out the coloured doors, keys and items.
    bool bare = false;
    // Puts the entrance where the first view, at the game's starting heading,
    // looks along at least two cells of floor on the way to the exit, and
    // gives it room above where that shortens nothing (see start_hall.h).
    bool openStart = false;
};

// Generates a level in editor codes: a walled maze of the chosen layout,
// centred in the grid, wall tiles varied by region, unless bare coloured doors
// standing as walls between corridors and keys and items lying on the floor,
// and the entrance and the exit far apart along the way through it. Cells
// outside the maze are empty (-1). The same options give the same level.
LevelData GenerateMaze(const MazeOptions& options);

} // namespace corvennel::tool
