/*
 * Looks up ray directions for whole angles in a table filled by the same calculation that serves
 * all other angles, so both routes agree exactly.
 */
#include "render/ray_direction.h"

#include "level/world_units.h"

#include <array>
#include <cmath>

namespace corvennel {

namespace {

constexpr int kFirstAngle = -60;
constexpr int kAngleCount = 780 - kFirstAngle + 1;

RayDirection Computed(double halfDegrees) {
    const double theta = halfDegrees / RadianDivisor;
    return {std::cos(theta), std::sin(theta)};
}

std::array<RayDirection, kAngleCount> BuildDirections() {
    std::array<RayDirection, kAngleCount> table{};
    for (int i = 0; i < kAngleCount; ++i) {
        table[i] = Computed(static_cast<double>(kFirstAngle + i));
    }
    return table;
}

const std::array<RayDirection, kAngleCount> kDirections = BuildDirections();

} // namespace

RayDirection DirectionOf(double halfDegrees) {
    const double index = halfDegrees - kFirstAngle;
    // Testing the range first keeps the cast to int defined; a NaN fails it and is computed. 780
    // gives index 840, the last entry; 10.5 gives 70.5 and is computed.
    if (index >= 0 && index < kAngleCount) {
        const int whole = static_cast<int>(index);
        if (static_cast<double>(whole) == index) {
            return kDirections[whole];
        }
    }
    return Computed(halfDegrees);
}

} // namespace corvennel
