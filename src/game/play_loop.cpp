#include "game/play_loop.h"

#include "game/game_pass.h"

namespace corvennel {

PlayLoop::PlayLoop(GameState& state, LoopServices& services, PassClock& clock)
    : state_(state), services_(services), clock_(clock) {}

void PlayLoop::Start() {
    if (running_) {
        return;
    }
    running_ = true;
    clock_.StartTicking();
}

void PlayLoop::Stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    clock_.StopTicking();
}

void PlayLoop::Tick() {
    if (!running_ || inPass_ || IsHeld()) {
        return;
    }
    // Escape and the failure paths set StopFlag between passes; the loop then
    // ends without drawing another frame.
    if (state_.StopFlag) {
        Stop();
        return;
    }
    // WinLevel belongs to the pass: its message box runs an event loop of its
    // own, where the clock keeps ticking.
    inPass_ = true;
    if (RunPass(state_, services_).exitReached) {
        services_.WinLevel();
    }
    inPass_ = false;
    if (state_.StopFlag) {
        Stop();
    }
}

} // namespace corvennel
