/*
 * Copies the part of a rectangle that lies in the grid, column by column, the order in which
 * CellBlock::at looks codes up.
 */
#include "editor/cell_block.h"

namespace corvennel {

CellBlock CopyCellBlock(const LevelGrid& grid, const CellRect& rect) {
    // Clipping first keeps each read inside the grid: columns -2 to 3 become 0 to 3.
    const CellRect inside = rect.Intersected(CellRect::WholeGrid());
    CellBlock block;
    if (inside.IsEmpty()) {
        return block;
    }
    block.Width = inside.Width();
    block.Height = inside.Height();
    block.Codes.reserve(static_cast<std::size_t>(block.Width) * block.Height);
    for (int x = inside.Left; x <= inside.Right; ++x) {
        for (int y = inside.Top; y <= inside.Bottom; ++y) {
            block.Codes.push_back(grid.at(x, y));
        }
    }
    return block;
}

} // namespace corvennel
