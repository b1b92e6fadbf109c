#pragma once

#include "game/play_loop.h"

#include <QTimer>

#include <functional>

namespace corvennel {

// Whole milliseconds to wait from `now` until `due`, rounded up so that a wake
// never comes before it; none when `due` has passed.
int MillisecondsUntil(PassTime due, PassTime now);

// The pass clock of the game window: the system's steady clock, and a
// single-shot precise timer of the event loop for each wake, so that the
// program sleeps between passes.
class PassTimer : public PassClock {
  public:
    // `wake` runs at each wake the loop asks for.
    explicit PassTimer(std::function<void()> wake);

    PassTime Now() override;
    void WakeAt(PassTime due) override;
    void StopWaking() override;

  private:
    QTimer timer_;
};

} // namespace corvennel
