#include "game/play_loop.h"

#include "game/game_pass.h"

namespace corvennel {

namespace {

// The steps of a pass whose frame a later pass of the same wake replaces: the
// keys are read as ever, nothing is drawn. The rules never read what the
// renderer keeps, and the ray state it carries from frame to frame only ever
// decides slices of height 0, so a skipped frame changes no later one.
class UndrawnPass : public PassServices {
  public:
    explicit UndrawnPass(PassServices& services) : services_(services) {}
    HeldKeys HeldArrowKeys() override { return services_.HeldArrowKeys(); }
    void Render() override {}
    void UpdateOverview() override {}
    void Present() override {}

  private:
    PassServices& services_;
};

} // namespace

PlayLoop::PlayLoop(GameState& state, LoopServices& services, PassClock& clock)
    : state_(state), services_(services), clock_(clock) {}

void PlayLoop::Start() {
    if (running_) {
        return;
    }
    running_ = true;
    schedule_.Restart(clock_.Now());
    clock_.WakeAt(schedule_.NextDue());
}

void PlayLoop::Stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    clock_.StopWaking();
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
    while (run < count && running_ && !state_.StopFlag) {
        ++run;
        if (!RunOnePass(run == count)) {
            break;
        }
    }
    if (state_.StopFlag) {
        Stop();
    }
    return run;
}

bool PlayLoop::RunOnePass(bool drawn) {
    // WinLevel belongs to the pass: its message box runs an event loop of its
    // own, where the clock keeps waking the loop.
    inPass_ = true;
    UndrawnPass undrawn(services_);
    const PassResult result = drawn ? RunPass(state_, services_) : RunPass(state_, undrawn);
    poses_.Record(state_);
    if (result.exitReached) {
        services_.WinLevel();
        schedule_.Restart(clock_.Now());
    }
    inPass_ = false;
    return !result.exitReached;
}

} // namespace corvennel
