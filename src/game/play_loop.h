#pragma once

#include "game/game_state.h"
#include "game/loop_services.h"

namespace corvennel {

// Passes of play per second while a level runs.
inline constexpr int kPassesPerSecond = 25;
// Milliseconds between two passes at that rate.
inline constexpr int kPassIntervalMs = 1000 / kPassesPerSecond;

// The clock that paces play: it calls PlayLoop::Tick at a steady rate while
// it ticks. The window's event loop owns it, so between ticks the program
// waits for events instead of spinning.
class PassClock {
  public:
    virtual ~PassClock() = default;
    virtual void StartTicking() = 0;
    virtual void StopTicking() = 0;
};

// The game loop: one pass of play per clock tick until StopFlag is set. There
// is only ever one loop; a level change while it runs carries on in it.
class PlayLoop {
  public:
    PlayLoop(GameState& state, LoopServices& services, PassClock& clock);

    bool IsRunning() const { return running_; }
    // Starts the loop if it does not run yet.
    void Start();
    // Ends the loop; no further pass runs until Start.
    void Stop();

    // One tick of the clock: runs one pass unless the loop is held, a pass is
    // already under way (a modal box inside a pass runs its own event loop),
    // or StopFlag has been set since the last pass, which ends the loop. A
    // pass that reaches the exit is followed by WinLevel.
    void Tick();

    // A modal box holds play from Hold until the matching Release.
    void Hold() { ++holds_; }
    void Release() { --holds_; }
    bool IsHeld() const { return holds_ > 0; }

  private:
    GameState& state_;
    LoopServices& services_;
    PassClock& clock_;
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
