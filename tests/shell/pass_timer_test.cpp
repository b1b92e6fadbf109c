/*
 * Checks the rounding of a wait to whole milliseconds, then the timer itself on a running Qt event
 * loop. The timer's callback counts wakes and quits the loop once the wanted number is reached. A
 * one-second timeout ends the loop otherwise, which is how the tests show that a wake did not
 * come.
 */
#include "shell/pass_timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace corvennel {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

struct WaitCase {
    std::string name;
    microseconds due;
    microseconds now;
    int expectedMs;
};

class MillisecondsUntilTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(MillisecondsUntilTest, NeverWakesBeforeTheDueTime) {
    const WaitCase& c = GetParam();
    EXPECT_EQ(MillisecondsUntil(c.due, c.now), c.expectedMs);
}

// Parts round up because rounding down would wake too early: 1040001 less 1000000 microseconds
// leaves 40001, and 40 ms would fall one microsecond short, so 41 is expected. A due time already
// past gives 0, not a negative wait.
INSTANTIATE_TEST_SUITE_P(
    Waits, MillisecondsUntilTest,
    ::testing::Values(WaitCase{"WholeMilliseconds", milliseconds(1040), milliseconds(1000), 40},
                      WaitCase{"APartRoundsUp", microseconds(1040001), milliseconds(1000), 41},
                      WaitCase{"LessThanOneMillisecond", microseconds(1000001), milliseconds(1000),
                               1},
                      WaitCase{"DueNow", milliseconds(1000), milliseconds(1000), 0},
                      WaitCase{"DuePast", milliseconds(900), milliseconds(1000), 0}),
    [](const auto& info) { return info.param.name; });

// The real timer on the real event loop: a wake asked for comes, a cancelled
// one does not.
class PassTimerTest : public ::testing::Test {
  protected:
    // Runs the event loop until `wakes` wakes have come or a second has passed.
    void RunEventsFor(int wakesWanted) {
        wanted = wakesWanted;
        QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        app.exec();
    }
    // QCoreApplication keeps references to argc and argv, so both are members declared before it
    // and outlive it.
    int argc = 1;
    char name[16] = "test_pass_timer";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
    int wakes = 0;
    int wanted = 0;
    PassTimer timer{[this] {
        if (++wakes == wanted) {
            app.quit();
        }
    }};
};

TEST_F(PassTimerTest, AWakeAskedForComesOnce) {
    timer.WakeAt(timer.Now() + milliseconds(5));
    RunEventsFor(1);
    EXPECT_EQ(wakes, 1);
}

TEST_F(PassTimerTest, ALaterWakeReplacesTheEarlierOne) {
    timer.WakeAt(timer.Now());
    timer.WakeAt(timer.Now() + milliseconds(5));
    // Asking for two wakes keeps the loop running for the full second, so a replaced wake that
    // still fired would be counted.
    RunEventsFor(2);
    EXPECT_EQ(wakes, 1);
}

TEST_F(PassTimerTest, AStoppedTimerDoesNotWake) {
    timer.WakeAt(timer.Now());
    timer.StopWaking();
    RunEventsFor(1);
    EXPECT_EQ(wakes, 0);
}

} // namespace
} // namespace corvennel
