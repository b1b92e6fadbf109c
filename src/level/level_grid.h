#pragma once

#include <array>
#include <cstdint>

namespace corvennel {

// Cells along each side of a level.
inline constexpr int kGridSize = 201;

// A level's 201 x 201 cells of signed 16-bit codes, indexed (x, y) with x to the
// right and y downward. The game keeps game codes in it, the editor editor codes.
struct LevelGrid {
    // Cells in level-file order: x in the outer loop, y in the inner one.
    std::array<std::int16_t, kGridSize * kGridSize> cells{};

    static constexpr bool Contains(std::int64_t x, std::int64_t y) {
        return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
    }
    std::int16_t& at(int x, int y) { return cells[x * kGridSize + y]; }
    std::int16_t at(int x, int y) const { return cells[x * kGridSize + y]; }

    // The code at (x, y), or 0 (open floor) for a cell outside the grid.
    std::int16_t CodeOrFloor(std::int64_t x, std::int64_t y) const {
        return Contains(x, y) ? at(static_cast<int>(x), static_cast<int>(y)) : 0;
    }

    void Fill(std::int16_t code) { cells.fill(code); }
    bool operator==(const LevelGrid&) const = default;
};

} // namespace corvennel
