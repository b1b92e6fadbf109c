/*
 * Redraws the view on a timer between play's passes while the player moves. PassesRan starts the
 * timer after a pass that moved the player; it stops there, in SetOn(false), or in DrawFrame once
 * motion is over or play is held. Each frame's pose comes from the last two passes and the time
 * gone since the latest.
 */
#include "shell/smooth_motion.h"

#include "game/pose_interpolation.h"
#include "shell/view_presenter.h"

#include <algorithm>
#include <cmath>

namespace corvennel {

SmoothMotion::SmoothMotion(ViewPresenter& presenter, const GameState& state, const PlayLoop& loop,
                           PassClock& clock)
    : presenter_(presenter), state_(state), loop_(loop), clock_(clock) {
    frames_.setTimerType(Qt::PreciseTimer);
    SetFramesPerSecond(kLeastFramesPerSecond);
    connect(&frames_, &QTimer::timeout, this, &SmoothMotion::DrawFrame);
}

void SmoothMotion::SetOn(bool on) {
    on_ = on;
    if (!on) {
        frames_.stop();
    }
}

void SmoothMotion::SetFramesPerSecond(double rate) {
    const double frames = std::max(rate, static_cast<double>(kLeastFramesPerSecond));
    // Rounded down to whole milliseconds, so 60 frames give 16 ms and 144 give 6 ms; a rate above
    // 1000 would give 0, a timer that fires without pause.
    frames_.setInterval(std::max(1, static_cast<int>(std::floor(1000.0 / frames))));
}

bool SmoothMotion::Moving() const {
    return on_ && loop_.IsRunning() && loop_.Poses().Moving(state_);
}

ViewPose SmoothMotion::PoseNow() const {
    if (!Moving()) {
        return PoseOf(state_);
    }
    const float fraction = FrameFraction(clock_.Now(), loop_.LatestPassTime(), kPassInterval);
    return loop_.Poses().FramePose(state_, fraction);
}

void SmoothMotion::PassesRan() {
    if (!Moving()) {
        frames_.stop();
    } else if (!frames_.isActive()) {
        // Calling start() on a running QTimer begins its interval anew, so each pass would put off
        // the next frame.
        frames_.start();
    }
}

void SmoothMotion::DrawFrame() {
    if (!Moving() || loop_.IsHeld()) {
        frames_.stop();
        return;
    }
    const ViewPose pose = PoseNow();
    presenter_.ShowBetweenPasses(pose);
    if (framePoseShown) {
        framePoseShown(pose);
    }
}

} // namespace corvennel
