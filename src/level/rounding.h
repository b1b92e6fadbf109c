#pragma once

#include <cmath>

namespace corvennel {

// Rounds to the nearest whole number with halves going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). Every rounding in the game goes through here
// so that positions, cells and colours agree bit for bit wherever they are used.
inline double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which the game never changes
    // from round-to-nearest-even.
    return std::nearbyint(value);
}

} // namespace corvennel
