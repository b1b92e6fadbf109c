#pragma once

#include "game/game_state.h"
#include "game/loop_services.h"
#include "game/pass_listener.h"
#include "game/pass_poses.h"
#include "game/pass_schedule.h"

namespace corvennel {

// Passes of play per second while a level runs.
inline constexpr int kPassesPerSecond = 25;
// Milliseconds between two passes at that rate.
inline constexpr int kPassIntervalMs = 1000 / kPassesPerSecond;
// The time between two passes at that rate.
inline constexpr PassTime kPassInterval{1'000'000 / kPassesPerSecond};

// The clock that paces play: a monotonic clock, and a wake of the loop
// (PlayLoop::Wake) at the time the loop asks for. The window's event loop
// owns it, so between wakes the program waits for events instead of spinning.
class PassClock {
  public:
    virtual ~PassClock() = default;
    // A reading of the monotonic clock.
    virtual PassTime Now() = 0;
    // Wakes the loop once, at `due` or as soon after it as the clock can; a
    // later call replaces the wake asked for before.
    virtual void WakeAt(PassTime due) = 0;
    // Cancels the wake asked for.
    virtual void StopWaking() = 0;
};

// The game loop: the passes of play the clock says are due, 25 a second of
// the clock's time, until StopFlag is set. There is only ever one loop; a
// level change while it runs carries on in it.
class PlayLoop {
  public:
    PlayLoop(GameState& state, LoopServices& services, PassClock& clock);

    bool IsRunning() const { return running_; }
    // Starts the loop if it does not run yet: the first pass falls due one
    // interval from now.
    void Start();
    // Ends the loop; no further pass runs until Start.
    void Stop();

    // A wake of the clock: runs the passes due by now (see PassSchedule), has
    // the picture drawn once after them, then asks for the next wake.
    // Nothing runs while the loop is held or a pass is under way (a modal box
    // inside a pass runs its own event loop); that time is not owed, play goes
    // on afterwards as from a start. StopFlag, set since the last pass, ends
    // the loop. A pass that reaches the exit is followed by WinLevel, and the
    // passes still due are dropped: the next level starts on a fresh schedule.
    void Wake();
    // One pass now whatever the clock says, as a wake with one pass due runs it.
    void Tick();

    // A modal box holds play from Hold until the matching Release.
    void Hold() { ++holds_; }
    void Release() { --holds_; }
    bool IsHeld() const { return holds_ > 0; }

    // Whoever follows play pass by pass without taking part in it (the sound);
    // none by default.
    void SetListener(PassListener* listener) { listener_ = listener; }

    // The poses of the last two passes, for frames drawn between passes.
    const PassPoses& Poses() const { return poses_; }
    // When the latest pass fell due on the clock's schedule (when it ran, for
    // Tick): a frame drawn between passes lies FrameFraction(now,
    // LatestPassTime(), kPassInterval) of the way to the next pass. A hold
    // leaves it as it was, so a still frame stays on the latest pass.
    PassTime LatestPassTime() const { return latestPassTime_; }

  private:
    // Runs up to `count` passes and draws the picture once after them,
    // ending the loop when StopFlag is set; the passes run.
    int RunPasses(int count);
    // Runs one pass; false when it reached the exit, which ends the passes of
    // its wake.
    bool RunOnePass();

    GameState& state_;
    LoopServices& services_;
    PassClock& clock_;
    PassSchedule schedule_{kPassInterval};
    PassPoses poses_;
    PassTime latestPassTime_{};
    PassListener* listener_ = nullptr;
    bool running_ = false;
    bool inPass_ = false;
    int holds_ = 0;
};

// Holds play for as long as it lives.
class PlayHold {
  public:
    explicit PlayHold(PlayLoop& loop) : loop_(loop) { loop_.Hold(); }
    ~PlayHold() { loop_.Release(); }
    PlayHold(const PlayHold&) = delete;
    PlayHold& operator=(const PlayHold&) = delete;

  private:
    PlayLoop& loop_;
};

} // namespace corvennel
