#pragma once

#include "level/level_grid.h"

#include <array>
#include <cstdint>

namespace corvennel {

// The cells a view's rays have reached: the open cells they crossed and the
// wall that stopped them. The renderers note them as they cast, a store per
// cell crossed, so the map of what the player has seen costs no walk of its
// own. Noting never changes what a frame shows.
class CellSight {
  public:
    // Notes cell (x, y), which must lie in the grid.
    void Note(std::int64_t x, std::int64_t y) {
        seen_[static_cast<std::size_t>(x * kGridSize + y)] = 1;
    }
    // Notes cell (x, y) when it lies in the grid.
    void NoteIfInGrid(std::int64_t x, std::int64_t y) {
        if (LevelGrid::Contains(x, y)) {
            Note(x, y);
        }
    }
    bool Seen(int x, int y) const {
        return LevelGrid::Contains(x, y) && seen_[static_cast<std::size_t>(x * kGridSize + y)] != 0;
    }
    // Forgets every cell.
    void Clear() { seen_.fill(0); }

  private:
    std::array<std::uint8_t, kGridSize * kGridSize> seen_{};
};

} // namespace corvennel
