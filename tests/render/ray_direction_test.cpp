/*
 * Holds DirectionOf to the exact cosine and sine that the standard library gives for halfDegrees /
 * RadianDivisor, at whole, fractional and out-of-table angles.
 */
#include "render/ray_direction.h"

#include "level/world_units.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace corvennel {
namespace {

// Angles around the table's ends, beyond them and between whole half-degrees.
TEST(RayDirection, MatchesTheTrigonometryBitForBitWithinAndBeyondTheTable) {
    for (const double halfDegrees :
         {-60.0, -59.0, -1.0,  0.0,   1.0,   90.0,   179.0,  180.0, 359.0, 360.0, 540.0, 719.0,
          720.0, 779.0, 780.0, -61.0, 781.0, 1440.0, -720.0, 0.5,   10.25, 779.5, -60.5}) {
        const double theta = halfDegrees / RadianDivisor;
        const RayDirection direction = DirectionOf(halfDegrees);
        // Comparing the bits also tells 0.0 from -0.0 and catches a difference in the last place,
        // which a tolerance would let through.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(direction.cosine),
                  std::bit_cast<std::uint64_t>(std::cos(theta)))
            << halfDegrees;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(direction.sine),
                  std::bit_cast<std::uint64_t>(std::sin(theta)))
            << halfDegrees;
    }
}

TEST(RayDirection, EveryWholeAngleOfTheTableMatches) {
    // Both bounds are included, so this covers 841 angles. ASSERT stops at the first mismatch
    // instead of reporting one for each angle.
    for (int halfDegrees = -60; halfDegrees <= 780; ++halfDegrees) {
        const double theta = halfDegrees / RadianDivisor;
        const RayDirection direction = DirectionOf(halfDegrees);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(direction.cosine),
                  std::bit_cast<std::uint64_t>(std::cos(theta)))
            << halfDegrees;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(direction.sine),
                  std::bit_cast<std::uint64_t>(std::sin(theta)))
            << halfDegrees;
    }
}

} // namespace
} // namespace corvennel
