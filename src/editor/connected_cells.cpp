/*
 * Flood fill over a list of pending cells instead of recursion, so a large region does not deepen
 * the call stack.
 */
#include "editor/connected_cells.h"

#include <cstdint>

namespace corvennel {

std::vector<CellPoint> ConnectedCells(const LevelGrid& grid, CellPoint start) {
    std::vector<CellPoint> region;
    if (!LevelGrid::Contains(start.X, start.Y)) {
        return region;
    }
    const std::int16_t code = grid.at(start.X, start.Y);
    std::vector<std::uint8_t> seen(grid.cells.size(), 0);
    const auto visit = [&](int x, int y, std::vector<CellPoint>& pending) {
        // The bounds test must come first: (1, -1) would otherwise index the last cell of column
        // 0.
        if (LevelGrid::Contains(x, y) && !seen[x * kGridSize + y] && grid.at(x, y) == code) {
            // Marked when queued, not when taken out, so a cell with several matching neighbours
            // enters the region once.
            seen[x * kGridSize + y] = 1;
            pending.push_back({x, y});
        }
    };
    std::vector<CellPoint> pending;
    visit(start.X, start.Y, pending);
    while (!pending.empty()) {
        const CellPoint cell = pending.back();
        pending.pop_back();
        region.push_back(cell);
        visit(cell.X - 1, cell.Y, pending);
        visit(cell.X + 1, cell.Y, pending);
        visit(cell.X, cell.Y - 1, pending);
        visit(cell.X, cell.Y + 1, pending);
    }
    return region;
}

} // namespace corvennel
