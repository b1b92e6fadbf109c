#pragma once

#include "level/rounding.h"

#include <cstdint>

namespace corvennel {

// The darker shade of a level colour packed 0x00BBGGRR: the packed number
// halved as one number, halves to the even neighbour.
inline std::int32_t DarkerShade(std::int32_t colour) {
    // Halving the number, not each channel, lets the low bit of blue spill
    // into green and that of green into red: a shade that belongs to the
    // level rather than an exact darker copy of it.
    return static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(colour) / 2));
}

} // namespace corvennel
