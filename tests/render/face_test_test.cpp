#include "render/face_test.h"

#include <gtest/gtest.h>

namespace corvennel {
namespace {

// Cell (2, 3): its x faces are at 64 and 96, its y faces at 96 and 128.
constexpr float kCellX = 2;
constexpr float kCellY = 3;

struct FaceCase {
    const char* name;
    float prevX, prevY, x, y;
    bool passed;
    int side;
    float offset;
};

class FaceTests : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceTests, PickTheFaceFromThePreviousSample) {
    const FaceCase& c = GetParam();
    const FaceHit hit = TestFaces(c.prevX, c.prevY, c.x, c.y, kCellX, kCellY);
    ASSERT_EQ(hit.passed, c.passed);
    if (c.passed) {
        EXPECT_EQ(hit.side, c.side);
        EXPECT_NEAR(hit.offset, c.offset, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceTests,
    ::testing::Values(
        // Coming from the high-x side: the previous sample rounds to cx + 31 or more.
        FaceCase{"HighX", 95.4f, 100, 94.6f, 100.25f, true, 0, 4.25f},
        // 94.5 rounds to the even 94, short of cx + 31 = 95.
        FaceCase{"HighXBoundIsPlus31", 94.5f, 100, 94.0f, 100.25f, false, 0, 0},
        FaceCase{"HighXHalfUpToEven", 95.5f, 100, 94.6f, 100.25f, true, 0, 4.25f},
        FaceCase{"LowX", 63.4f, 100, 64.2f, 100.5f, true, 0, 4.5f},
        FaceCase{"LowY", 70, 95.6f, 70.75f, 96.4f, true, 1, 6.75f},
        FaceCase{"HighY", 70, 127, 70.5f, 126.2f, true, 1, 6.5f},
        // The sample rounds onto the far grid line: still in range (+ 32).
        FaceCase{"RangeReachesPlus32", 63.4f, 100, 64.2f, 128.4f, true, 0, 32.4f},
        FaceCase{"RangeEndsAtPlus32", 63.4f, 100, 64.2f, 128.6f, false, 0, 0},
        // Corner: tests 2 and 3 both hold; the x face wins.
        FaceCase{"CornerGoesToTheXFace", 63, 95, 64.3f, 96.3f, true, 0, 0.3f},
        // A sample just below the low face rounds into the cell: offset -0.5.
        FaceCase{"OffsetFromMinusHalf", 63.4f, 95.6f, 64.4f, 95.5f, true, 0, -0.5f},
        // Previous sample inside the cell's span on both axes: no test holds.
        FaceCase{"FromInsideNothing", 80, 110, 80.5f, 110.5f, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvennel
