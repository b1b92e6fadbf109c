/*
 * Turns clock readings into a count of passes due.
 */
#include "game/pass_schedule.h"

namespace corvennel {

PassSchedule::PassSchedule(PassTime interval) : interval_(interval), nextDue_(interval) {}

void PassSchedule::Restart(PassTime now) {
    nextDue_ = now + interval_;
}

int PassSchedule::TakeDuePasses(PassTime now) {
    if (now < LatestDue()) {
        Restart(now);
        return 0;
    }
    if (now < nextDue_) {
        return 0;
    }
    // With a 40 ms interval, a reading 90 ms past nextDue_ owes 90 / 40 + 1 = 3 passes.
    const auto owed = (now - nextDue_) / interval_ + 1;
    if (owed > kMostAtOnce) {
        Restart(now);
        return kMostAtOnce;
    }
    nextDue_ += owed * interval_;
    return static_cast<int>(owed);
}

} // namespace corvennel
