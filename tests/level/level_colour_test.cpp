#include "level/level_colour.h"

#include <gtest/gtest.h>

namespace corvennel {
namespace {

struct ShadeCase {
    std::int32_t colour;
    std::int32_t darker;
};

class DarkerShades : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(DarkerShades, HalveThePackedNumberWithHalvesToEven) {
    EXPECT_EQ(DarkerShade(GetParam().colour), GetParam().darker);
}

// The low bit of blue spills into green and that of green into red.
INSTANTIATE_TEST_SUITE_P(
    Colours, DarkerShades,
    ::testing::Values(ShadeCase{0x00FF8040, 0x007FC020}, ShadeCase{0x00FFFFFF, 0x00800000},
                      ShadeCase{0x00000001, 0x00000000}, ShadeCase{0x00000003, 0x00000002},
                      ShadeCase{0x00000000, 0x00000000}, ShadeCase{0x00010100, 0x00008080}));

} // namespace
} // namespace corvennel
