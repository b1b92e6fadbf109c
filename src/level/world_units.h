#pragma once

#include "level/rounding.h"

#include <cmath>
#include <cstdint>

namespace corvennel {

// World units per grid cell.
inline constexpr int kCellSize = 32;

// Half-degrees per radian: 360 / 3.141592654. The game's own value of pi is
// kept so that headings turn into exactly the angles the levels were made with.
inline constexpr double RadianDivisor = 360.0 / 3.141592654;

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
