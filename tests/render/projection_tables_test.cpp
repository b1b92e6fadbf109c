/*
 * Checks the cosine and slice tables against values worked out separately. The fixture builds both
 * tables into a fresh RenderState before each test, the cosines first, and the tests then only
 * read them. SliceTable reuses that fixture for chosen distances, while the last test recomputes
 * entries 1 to 200 in integer arithmetic.
 */
#include "render/projection_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvennel {
namespace {

class ProjectionTables : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCosineTable(render_);
        BuildColumnTables(render_);
    }
    RenderState render_;
};

TEST_F(ProjectionTables, CosineOfEachRayOffset) {
    EXPECT_EQ(render_.CosineTable[60], 1.0);
    EXPECT_EQ(render_.CosineTable[0], render_.CosineTable[120]);
    // Index i stands for an offset of 60 - i half-degrees, so index 0 is 30 degrees off centre.
    EXPECT_NEAR(render_.CosineTable[0], 0.8660254, 1e-7);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(render_.CosineTable[i], render_.CosineTable[120 - i]) << i;
        EXPECT_LT(render_.CosineTable[i], render_.CosineTable[i + 1]) << i;
        EXPECT_NEAR(render_.CosineTable[i], std::cos((60 - i) * 3.141592654 / 360), 1e-9);
    }
}

struct SliceRow {
    int k;
    float top;
    float bottom;
};

class SliceTable : public ProjectionTables, public ::testing::WithParamInterface<SliceRow> {};

TEST_P(SliceTable, GivesTheRowsOfASliceAtEachDistance) {
    const auto [k, top, bottom] = GetParam();
    EXPECT_EQ(render_.SliceTop[k], top);
    EXPECT_EQ(render_.SliceBottom[k], bottom);
}

// Entry 3 shows the rounding: 1600 / 3 is 533.3, giving 40 + 533 = 573 and 40 - 534 = -494.
// Entries 0 and 201 lie just outside 1 to 200 and hold zeros.
INSTANTIATE_TEST_SUITE_P(
    CheckedValues, SliceTable,
    ::testing::Values(SliceRow{0, 0, 0}, SliceRow{1, -1560, 1640}, SliceRow{2, -760, 840},
                      SliceRow{3, -494, 573}, SliceRow{10, -120, 200}, SliceRow{32, -10, 90},
                      SliceRow{40, 0, 80}, SliceRow{50, 8, 72}, SliceRow{99, 23, 56},
                      SliceRow{100, 24, 56}, SliceRow{101, 24, 55}, SliceRow{150, 29, 50},
                      SliceRow{178, 31, 48}, SliceRow{200, 32, 48}, SliceRow{201, 0, 0}));

TEST_F(ProjectionTables, EveryEntryIsTheExactQuotientRoundedDown) {
    for (int k = 1; k <= 200; ++k) {
        const int below = 1600 / k;           // rounded down
        const int above = (1600 + k - 1) / k; // rounded up
        EXPECT_EQ(render_.SliceBottom[k], 40.0f + below) << k;
        EXPECT_EQ(render_.SliceTop[k], 40.0f - above) << k;
        // The smallest slice is at 200, where each half is 1600 / 200 = 8 rows.
        EXPECT_GE(render_.SliceBottom[k] - render_.SliceTop[k], 16.0f) << k;
    }
}

} // namespace
} // namespace corvennel
