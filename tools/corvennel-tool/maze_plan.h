#pragma once

#include "level/level_grid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace corvennel::tool {

// What a cell of a maze being laid out is. A feature is a wall that stands
// out (a pillar, a fountain) and takes its own tile.
enum class Kind : std::uint8_t { Outside, Wall, Floor, Feature };

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// The four neighbours of a cell, as steps: right, down, left, up.
inline constexpr std::array<Cell, 4> kSteps = {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}};

// A maze being laid out: a square of `side` cells whose top-left corner is the
// grid cell (origin, origin). Nodes are the cells at odd offsets from that
// corner; a corridor joins two neighbouring nodes through the cell between them.
struct Plan {
    int origin = 0; // grid cell of the maze's top-left corner, on both axes
    int side = 0;   // grid cells along each side of the maze, odd
    std::vector<Kind> kinds = std::vector<Kind>(kGridSize * kGridSize, Kind::Outside);

    Kind& at(Cell c) { return kinds[c.x * kGridSize + c.y]; }
    Kind at(Cell c) const { return kinds[c.x * kGridSize + c.y]; }
    int Nodes() const { return (side - 1) / 2; }
    Cell NodeCell(int nx, int ny) const { return {origin + 1 + 2 * nx, origin + 1 + 2 * ny}; }
    bool Inside(Cell c) const {
        return c.x >= origin && c.x < origin + side && c.y >= origin && c.y < origin + side;
    }
    // Inside and not on the outer wall.
    bool Within(Cell c) const {
        return c.x > origin && c.x < origin + side - 1 && c.y > origin && c.y < origin + side - 1;
    }
    bool IsFloor(Cell c) const { return Inside(c) && at(c) == Kind::Floor; }
    // Sets every cell from `first` to `last` (corners of a box, both included).
    void Fill(Cell first, Cell last, Kind kind);
};

// A walled square of about `size` cells (an even size is made one smaller),
// centred in the grid, all wall.
Plan StartPlan(int size);

// Steps along floor cells from `from` to every cell, or -1 where it cannot go;
// indexed x * kGridSize + y.
std::vector<int> Distances(const Plan& plan, Cell from);

// How many of the four neighbours of `c` are floor.
int OpenSides(const Plan& plan, Cell c);

} // namespace corvennel::tool
