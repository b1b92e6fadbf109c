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
    schedule_.Restart(clock_.Now());
    clock_.WakeAt(schedule_.NextDue());
    if (listener_ != nullptr) {
        listener_->LoopStarted();
    }
}

void PlayLoop::Stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    clock_.StopWaking();
    if (listener_ != nullptr) {
        listener_->LoopStopped();
    }
}

void PlayLoop::Wake() {
    if (!running_) {
        return;
    }
    const PassTime now = clock_.Now();
    if (inPass_ || IsHeld()) {
        schedule_.Restart(now);
    } else if (RunPasses(schedule_.TakeDuePasses(now)) > 0) {
        latestPassTime_ = schedule_.LatestDue();
    }
    if (running_) {
        clock_.WakeAt(schedule_.NextDue());
    }
}

void PlayLoop::Tick() {
    if (!running_ || inPass_ || IsHeld()) {
        return;
    }
    if (RunPasses(1) > 0) {
        latestPassTime_ = clock_.Now();
    }
}

int PlayLoop::RunPasses(int count) {
    // Escape and the failure paths set StopFlag between passes; the loop then
    // ends without drawing another frame.
    int run = 0;
    bool lastReachedExit = false;
    while (run < count && running_ && !state_.StopFlag) {
        ++run;
        lastReachedExit = !RunOnePass();
        if (lastReachedExit) {
            break;
        }
    }
    // One picture for all the passes run: the view after the last of them.
    // The pass that reached the exit shows none; the next level's passes will.
    if (run > 0 && !lastReachedExit) {
        services_.DrawFrame();
    }
    if (state_.StopFlag) {
        Stop();
    }
    return run;
}

bool PlayLoop::RunOnePass() {
    // WinLevel belongs to the pass: its message box runs an event loop of its
    // own, where the clock keeps waking the loop.
    inPass_ = true;
    const PassResult result = RunPass(state_, services_);
    poses_.Record(state_);
    if (listener_ != nullptr) {
        listener_->PassPlayed(state_, result);
    }
    if (result.exitReached) {
        services_.WinLevel();
        schedule_.Restart(clock_.Now());
    }
    inPass_ = false;
    return !result.exitReached;
}

} // namespace corvennel
