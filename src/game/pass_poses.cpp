/*
 * Remembers the last two passes' poses and blends them for frames in between, so Record has to run
 * once after each pass.
 */
#include "game/pass_poses.h"

#include "game/pose_interpolation.h"

namespace corvennel {

void PassPoses::Record(const GameState& state) {
    previous_ = latest_;
    latest_ = {.pose = PoseOf(state), .levelStart = state.LevelStarts, .kept = true};
}

bool PassPoses::Continuous(const GameState& state) const {
    // Testing previous_ is enough: it is kept only from the second Record on, when latest_ is too.
    return previous_.kept && previous_.levelStart == state.LevelStarts &&
           latest_.levelStart == state.LevelStarts;
}

bool PassPoses::Moving(const GameState& state) const {
    const ViewPose& from = previous_.pose;
    const ViewPose& to = latest_.pose;
    return Continuous(state) &&
           (from.PlayerX != to.PlayerX || from.PlayerY != to.PlayerY || from.Heading != to.Heading);
}

ViewPose PassPoses::FramePose(const GameState& state, float fraction) const {
    if (!Continuous(state)) {
        return PoseOf(state);
    }
    return PoseBetween(previous_.pose, latest_.pose, fraction);
}

} // namespace corvennel
