#pragma once

#include "editor/cell_rect.h"
#include "level/level_grid.h"

#include <cstdint>
#include <vector>

namespace corvennel {

// Cells copied out of the grid, as the clipboard holds them: a rectangle of
// codes, column by column as in a level file.
struct CellBlock {
    int Width = 0;
    int Height = 0;
    std::vector<std::int16_t> Codes;

    bool operator==(const CellBlock&) const = default;

    std::int16_t at(int x, int y) const { return Codes[x * Height + y]; }
};

// The cells of `rect` that lie in the grid; an empty block when none does.
CellBlock CopyCellBlock(const LevelGrid& grid, const CellRect& rect);

} // namespace corvennel
