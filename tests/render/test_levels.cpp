/*
 * Builds game states for renderer tests, starting from an open level and writing walls, exit and
 * positions into its grid. The random layouts depend on their arguments alone, and on the order in
 * which numbers are drawn, so adding or moving a draw changes the level a seed gives.
 */
#include "test_levels.h"

#include <random>

namespace corvennel::testing {

std::unique_ptr<GameState> OpenLevel() {
    auto state = std::make_unique<GameState>();
    state->lgMazeColor = 0x00FF8040;
    return state;
}

std::unique_ptr<GameState> RoomsAndCorridors(std::uint32_t seed) {
    auto state = OpenLevel();
    std::mt19937 random(seed);
    LevelGrid& grid = state->GameGrid;
    grid.Fill(1);
    // A 6 x 6 lattice of rooms, 5 to 9 cells wide, joined east and south.
    constexpr int kRooms = 6;
    constexpr int kPitch = 14;
    for (int ry = 0; ry < kRooms; ++ry) {
        for (int rx = 0; rx < kRooms; ++rx) {
            const int x0 = 2 + rx * kPitch;
            const int y0 = 2 + ry * kPitch;
            const int w = 5 + static_cast<int>(random() % 5);
            const int h = 5 + static_cast<int>(random() % 5);
            const std::int16_t wall = static_cast<std::int16_t>(2 + random() % 25);
            // The loops run one cell past the room on each side, so the same pass clears the floor
            // and paints a ring of wall around it.
            for (int x = x0 - 1; x <= x0 + w; ++x) {
                for (int y = y0 - 1; y <= y0 + h; ++y) {
                    const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
                    grid.at(x, y) = inside ? 0 : wall;
                }
            }
            const int cy = y0 + 2;
            for (int x = x0 + w; rx + 1 < kRooms && x < x0 + kPitch; ++x) {
                grid.at(x, cy) = 0;
            }
            const int cx = x0 + 2;
            for (int y = y0 + h; ry + 1 < kRooms && y < y0 + kPitch; ++y) {
                grid.at(cx, y) = 0;
            }
        }
    }
    // Cell (74, 74), two cells into the last room, which is at least 5 wide and so contains it.
    // The door is written after the loops, since painting a room overwrites its cells.
    state->ExitX = 2 + (kRooms - 1) * kPitch + 2;
    state->ExitY = 2 + (kRooms - 1) * kPitch + 2;
    grid.at(state->ExitX, state->ExitY) = kExitDoorCode;
    state->EntranceX = 3;
    state->EntranceY = 3;
    return state;
}

std::unique_ptr<GameState> ScatteredWalls(std::uint32_t seed, int percent, bool walledBorder) {
    auto state = OpenLevel();
    std::mt19937 random(seed);
    state->lgMazeColor = static_cast<std::int32_t>(random() & 0x00FFFFFF);
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const bool border = x == 0 || y == 0 || x == kGridSize - 1 || y == kGridSize - 1;
            // The draw gives 0 to 99, so 0 percent places no scattered walls and 100 fills every
            // cell. A border cell that is walled anyway skips this draw, so the two border
            // settings give different interiors for one seed.
            const bool wall =
                (border && walledBorder) || static_cast<int>(random() % 100) < percent;
            state->GameGrid.at(x, y) = wall ? static_cast<std::int16_t>(1 + random() % 26) : 0;
        }
    }
    state->ExitX = static_cast<std::int16_t>(random() % kGridSize);
    state->ExitY = static_cast<std::int16_t>(random() % kGridSize);
    // Written last so that it replaces whatever the cell held, even a border wall.
    state->GameGrid.at(state->ExitX, state->ExitY) = kExitDoorCode;
    return state;
}

} // namespace corvennel::testing
