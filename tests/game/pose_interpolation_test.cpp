/*
 * Checks the two calculations behind a frame drawn between passes. FrameFraction turns clock
 * readings into a share of the pass interval, and PoseBetween blends two poses by such a share.
 * Positions blend in a straight line, while headings take the shorter way round a circle of 720
 * units. Tables cover chosen values; separate tests pin the ends, a still pose and the heading's
 * range.
 */
#include "game/pose_interpolation.h"

#include "support/same_pose_bits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace corvennel {
namespace {

using testing::SameBits;

struct BetweenCase {
    std::string name;
    ViewPose from;
    ViewPose to;
    float fraction;
    ViewPose expected;
};

class PoseBetweenTest : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(PoseBetweenTest, BlendsThePosesOfTwoPasses) {
    const BetweenCase& c = GetParam();
    const ViewPose pose = PoseBetween(c.from, c.to, c.fraction);
    // Exact equality holds because the table's blends, such as 112.5 and 717.5, fit a float
    // without rounding.
    EXPECT_EQ(pose.PlayerX, c.expected.PlayerX);
    EXPECT_EQ(pose.PlayerY, c.expected.PlayerY);
    EXPECT_EQ(pose.Heading, c.expected.Heading);
}

// NaN fails every ordered comparison, so a clamp testing only for below 0 or above 1 would let it
// into the pose.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// From 715 to 5 is a turn of +10: a quarter gives 717.5, half reaches 720 and reads 0, and three
// quarters gives 722.5, which reads 2.5. An end pose keeps its 720 unwrapped.
INSTANTIATE_TEST_SUITE_P(
    Poses, PoseBetweenTest,
    ::testing::Values(
        BetweenCase{"Halfway", {100, 200, 100}, {106, 196, 125}, 0.5f, {103, 198, 112.5f}},
        BetweenCase{"AQuarterOfTheWay", {100, 200, 100}, {108, 196, 80}, 0.25f, {102, 199, 95}},
        BetweenCase{"RightAcrossTheWrapHalfway", {0, 0, 715}, {0, 0, 5}, 0.5f, {0, 0, 0}},
        BetweenCase{"RightAcrossTheWrapBeforeIt", {0, 0, 715}, {0, 0, 5}, 0.25f, {0, 0, 717.5f}},
        BetweenCase{"RightAcrossTheWrapAfterIt", {0, 0, 715}, {0, 0, 5}, 0.75f, {0, 0, 2.5f}},
        BetweenCase{"LeftAcrossTheWrapBeforeIt", {0, 0, 5}, {0, 0, 715}, 0.25f, {0, 0, 2.5f}},
        BetweenCase{"LeftAcrossTheWrapAfterIt", {0, 0, 5}, {0, 0, 715}, 0.75f, {0, 0, 717.5f}},
        // 720 is where a right turn from 695 stops; it looks the way 0 does.
        BetweenCase{"FromAHeadingOf720", {0, 0, 720}, {0, 0, 25}, 0.5f, {0, 0, 12.5f}},
        BetweenCase{"To720FromTheLeft", {0, 0, 695}, {0, 0, 720}, 0.5f, {0, 0, 707.5f}},
        BetweenCase{"From0To720DoesNotTurn", {0, 0, 0}, {0, 0, 720}, 0.5f, {0, 0, 0}},
        BetweenCase{
            "FractionBelowZeroIsThePreviousPass", {1, 2, 715}, {7, 3, 5}, -0.5f, {1, 2, 715}},
        BetweenCase{"FractionAboveOneIsTheLatestPass", {1, 2, 715}, {7, 3, 720}, 1.5f, {7, 3, 720}},
        BetweenCase{
            "FractionNotANumberIsThePreviousPass", {1, 2, 715}, {7, 3, 5}, kNaN, {1, 2, 715}}),
    [](const auto& info) { return info.param.name; });

TEST(PoseBetween, AStillPlayerKeepsThePosesBitsAtEveryFraction) {
    // These decimals have no exact float form, so weighing two equal poses and adding them could
    // round to a neighbouring value.
    const ViewPose still{100.1f, 33.3f, 717.3f};
    for (const float fraction : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_TRUE(SameBits(PoseBetween(still, still, fraction), still)) << fraction;
    }
}

TEST(PoseBetween, TheEndsAreThePassesPosesBitForBit) {
    const ViewPose from{100.1f, 33.3f, 719.9f};
    const ViewPose to{105.7f, 31.1f, 4.9f};
    EXPECT_TRUE(SameBits(PoseBetween(from, to, 0), from));
    EXPECT_TRUE(SameBits(PoseBetween(from, to, 1), to));
}

TEST(PoseBetween, HeadingsBetweenPassesStayBelow720) {
    const float justBelow720 = std::nextafter(720.0f, 0.0f);
    for (const ViewPose& from : {ViewPose{0, 0, 715}, ViewPose{0, 0, justBelow720}}) {
        // Steps 1 to 999 leave out both ends. From 715, step 500 lands on 720 itself and has to
        // read 0.
        for (int step = 1; step < 1000; ++step) {
            const float heading = PoseBetween(from, {0, 0, 5}, step / 1000.0f).Heading;
            EXPECT_GE(heading, 0);
            EXPECT_LT(heading, 720);
        }
    }
}

struct FractionCase {
    std::string name;
    int nowMs;
    int latestMs;
    int intervalMs;
    float expected;
};

class FrameFractionTest : public ::testing::TestWithParam<FractionCase> {};

// With a 40 ms interval, 10 ms after the pass is 0.25; 100 ms would be 2.5 and is capped at 1, and
// 10 ms before the pass is raised to 0. An interval of zero counts as 1.
TEST_P(FrameFractionTest, CountsTheTimeSinceTheLatestPassInIntervals) {
    const FractionCase& c = GetParam();
    using std::chrono::milliseconds;
    EXPECT_EQ(
        FrameFraction(milliseconds(c.nowMs), milliseconds(c.latestMs), milliseconds(c.intervalMs)),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(Readings, FrameFractionTest,
                         ::testing::Values(FractionCase{"AtTheLatestPass", 1000, 1000, 40, 0},
                                           FractionCase{"AQuarterOn", 1010, 1000, 40, 0.25f},
                                           FractionCase{"AtTheNextDueTime", 1040, 1000, 40, 1},
                                           FractionCase{"LateForTheNextPass", 1100, 1000, 40, 1},
                                           FractionCase{"BeforeTheLatestPass", 990, 1000, 40, 0},
                                           FractionCase{"NoInterval", 1000, 1000, 0, 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace corvennel
