#pragma once

#include <cmath>
#include <cstdint>

namespace corvennel {

// Rounds to the nearest whole number with halves going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). Every rounding in the game goes through here
// so that positions, cells and colours agree bit for bit wherever they are used.
inline double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which the game never changes
    // from round-to-nearest-even.
    return std::nearbyint(value);
}

// World units per grid cell.
inline constexpr int kCellSize = 32;

// The cell that holds world coordinate c: c rounded, then divided by 32 with the
// quotient truncated toward zero. So 31.5 already lies in cell 1 and -10 in cell 0.
// Coordinates too far away for any grid give a cell far outside it.
inline std::int64_t CellHolding(double c) {
    constexpr double kFar = 1e12;
    if (!(std::fabs(c) < kFar)) {
        return c < 0 ? -1'000'000'000 : 1'000'000'000;
    }
    return static_cast<std::int64_t>(RoundHalfEven(c)) / kCellSize;
}

} // namespace corvennel
