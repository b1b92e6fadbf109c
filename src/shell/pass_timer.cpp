/*
 * Turns the due times of passes into waits of a single-shot Qt timer, measured on the steady
 * clock.
 */
#include "shell/pass_timer.h"

#include <chrono>
#include <utility>

namespace corvennel {

int MillisecondsUntil(PassTime due, PassTime now) {
    if (due <= now) {
        return 0;
    }
    // With 1.2 ms left this waits 2 ms; cutting off the fraction would wake too early.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(due - now).count());
}

PassTimer::PassTimer(std::function<void()> wake) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(wake));
}

PassTime PassTimer::Now() {
    return std::chrono::duration_cast<PassTime>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void PassTimer::WakeAt(PassTime due) {
    // Starting a running timer restarts it, so a new due time replaces the earlier one.
    timer_.start(MillisecondsUntil(due, Now()));
}

void PassTimer::StopWaking() {
    timer_.stop();
}

} // namespace corvennel
