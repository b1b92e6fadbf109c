#pragma once

#include <cstdint>

namespace corvennel {

// std::floor and std::ceil of a value within the range of 64-bit integers,
// worked out inline: without SSE4.1 each would be a call into the maths
// library, and the high view rounds a few times for every column it draws.
inline double FloorOf(double value) {
    const auto whole = static_cast<double>(static_cast<std::int64_t>(value));
    return whole > value ? whole - 1 : whole;
}

inline double CeilOf(double value) {
    const auto whole = static_cast<double>(static_cast<std::int64_t>(value));
    return whole < value ? whole + 1 : whole;
}

} // namespace corvennel
