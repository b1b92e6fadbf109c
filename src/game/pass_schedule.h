#pragma once

#include <chrono>

namespace corvennel {

// A reading of the monotonic clock that paces play, as the time since that
// clock's own start; only differences between readings mean anything.
using PassTime = std::chrono::microseconds;

// When the passes of play fall due: one every interval, on a grid laid from
// the last start, so that a late wake runs the passes it missed and play
// keeps its rate however late the wakes come. Fed readings, it keeps no clock.
class PassSchedule {
  public:
    // The most passes one wake runs. When more are owed (the machine was
    // suspended, or stalled), the schedule starts afresh instead, so that play
    // never fast-forwards through the time it lost.
    static constexpr int kMostAtOnce = 5;

    // Passes `interval` apart, the first due one interval after a zero reading.
    explicit PassSchedule(PassTime interval);

    // Starts afresh: the next pass falls due one interval after `now`.
    void Restart(PassTime now);

    // The passes due at `now`, taken as run: none before the next due time,
    // else the due one and every one missed since, at most kMostAtOnce. When
    // more are owed, kMostAtOnce are run and the schedule starts afresh from
    // `now`. A reading before the latest due time (a clock that went back)
    // runs nothing and starts afresh from it.
    int TakeDuePasses(PassTime now);

    // When the next pass falls due.
    PassTime NextDue() const { return nextDue_; }
    // When the latest pass taken fell due (the start, when none was taken since).
    PassTime LatestDue() const { return nextDue_ - interval_; }
    PassTime Interval() const { return interval_; }

  private:
    PassTime interval_;
    PassTime nextDue_;
};

} // namespace corvennel
