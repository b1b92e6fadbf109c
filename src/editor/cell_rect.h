#pragma once

#include "level/level_grid.h"

#include <algorithm>

namespace corvennel {

// A cell of the grid, or a place beside it where the mouse was dragged.
struct CellPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const CellPoint&) const = default;
};

// A rectangle of cells, both corners included; Right < Left means no cells.
// It may reach past the grid, as markers placed outside it do.
struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;

    bool operator==(const CellRect&) const = default;

    bool IsEmpty() const { return Right < Left || Bottom < Top; }
    int Width() const { return IsEmpty() ? 0 : Right - Left + 1; }
    int Height() const { return IsEmpty() ? 0 : Bottom - Top + 1; }
    bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }

    // The rectangle with corners `a` and `b`, given in any order.
    static CellRect Spanning(CellPoint a, CellPoint b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    }
    static CellRect Cell(int x, int y) { return {x, y, x, y}; }
    // Every cell of the grid.
    static CellRect WholeGrid() { return {0, 0, kGridSize - 1, kGridSize - 1}; }

    // The smallest rectangle holding both.
    CellRect United(const CellRect& other) const {
        if (IsEmpty()) {
            return other;
        }
        if (other.IsEmpty()) {
            return *this;
        }
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    // The rectangle widened by `cells` on every side; an empty one stays empty.
    CellRect Grown(int cells) const {
        return IsEmpty() ? *this
                         : CellRect{Left - cells, Top - cells, Right + cells, Bottom + cells};
    }
    // The cells both hold.
    CellRect Intersected(const CellRect& other) const {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }
};

} // namespace corvennel
