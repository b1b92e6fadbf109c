#include "game/pass_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvennel {
namespace {

using std::chrono::milliseconds;

constexpr PassTime kInterval = milliseconds(40);

// One step fed to the schedule: a wake at a reading, or a fresh start there.
struct Step {
    enum { Wake, Restart } what;
    double atMs;      // the clock's reading
    int passes;       // the passes a wake runs
    double nextDueMs; // when the next pass falls due after the step
};

struct ScheduleCase {
    std::string name;
    std::vector<Step> steps; // after a start at 1000 ms: the first pass due at 1040
};

PassTime Ms(double ms) {
    return PassTime(static_cast<PassTime::rep>(ms * 1000));
}

class PassScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(PassScheduleTest, RunsThePassesDueByTheClock) {
    PassSchedule schedule(kInterval);
    schedule.Restart(Ms(1000));
    int stepNumber = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++stepNumber));
        if (step.what == Step::Restart) {
            schedule.Restart(Ms(step.atMs));
        } else {
            EXPECT_EQ(schedule.TakeDuePasses(Ms(step.atMs)), step.passes);
        }
        EXPECT_EQ(schedule.NextDue(), Ms(step.nextDueMs));
        EXPECT_EQ(schedule.LatestDue(), Ms(step.nextDueMs) - kInterval);
    }
}

constexpr auto W = Step::Wake;
constexpr auto R = Step::Restart;

INSTANTIATE_TEST_SUITE_P(
    Readings, PassScheduleTest,
    ::testing::Values(
        ScheduleCase{"OnTime", {{W, 1040, 1, 1080}, {W, 1080, 1, 1120}, {W, 1120, 1, 1160}}},
        ScheduleCase{"EarlyWakeRunsNothingAndKeepsTheDueTime",
                     {{W, 1030, 0, 1040}, {W, 1039.999, 0, 1040}, {W, 1040, 1, 1080}}},
        // The missed pass runs too, and the grid stays where it was.
        ScheduleCase{"LateByOneAndAHalfIntervals", {{W, 1100, 2, 1120}, {W, 1120, 1, 1160}}},
        ScheduleCase{"LateByThreeIntervals", {{W, 1160, 4, 1200}, {W, 1200, 1, 1240}}},
        ScheduleCase{"FiveOwedAllRunOnTheSameGrid", {{W, 1200, 5, 1240}}},
        // A stall: five passes, then play goes on one interval after the wake.
        ScheduleCase{"LateByTwentyIntervalsRunsFiveThenStartsAfresh",
                     {{W, 1840, 5, 1880}, {W, 1880, 1, 1920}}},
        ScheduleCase{"AStallOfHoursRunsFiveAtMost",
                     {{W, 1000 + 3.6e6, 5, 1040 + 3.6e6}, {W, 1040 + 3.6e6, 1, 1080 + 3.6e6}}},
        // Held play restarts the schedule when it goes on: the held time is not owed.
        ScheduleCase{
            "AHoldInBetween",
            {{W, 1040, 1, 1080}, {R, 1500, 0, 1540}, {W, 1520, 0, 1540}, {W, 1540, 1, 1580}}},
        ScheduleCase{
            "ARestartOfTheLoop",
            {{W, 1040, 1, 1080}, {W, 1080, 1, 1120}, {R, 5000, 0, 5040}, {W, 5040, 1, 5080}}},
        ScheduleCase{"EqualReadingsRunOnce",
                     {{W, 1040, 1, 1080}, {W, 1040, 0, 1080}, {W, 1040, 0, 1080}}},
        ScheduleCase{"AClockGoingBackALittleWaitsForTheDueTime",
                     {{W, 1050, 1, 1080}, {W, 1045, 0, 1080}, {W, 1080, 1, 1120}}},
        // Back before the latest due time: the grid starts afresh from the reading.
        ScheduleCase{"AClockGoingBackFarStartsAfresh",
                     {{W, 1040, 1, 1080}, {W, 900, 0, 940}, {W, 940, 1, 980}}}),
    [](const auto& info) { return info.param.name; });

TEST(PassSchedule, TheFirstPassFallsDueOneIntervalAfterTheStart) {
    PassSchedule schedule(kInterval);
    schedule.Restart(Ms(0));
    EXPECT_EQ(schedule.NextDue(), kInterval);
    EXPECT_EQ(schedule.LatestDue(), Ms(0));
    EXPECT_EQ(schedule.Interval(), kInterval);
}

} // namespace
} // namespace corvennel
