#pragma once

#include "game/pass_schedule.h"
#include "render/view_pose.h"

namespace corvennel {

// The pose `fraction` of the way from the pose of one pass (`from`, at 0) to
// that of the next (`to`, at 1), for frames drawn between passes. The
// fraction is clamped to 0..1, and at either end the pass's pose comes back
// bit for bit, as do equal poses, so a still player's frame is the pass's
// own. Position moves in a straight line; the heading turns the short way
// round, across 0/720 when that is shorter, and stays in 0..720 (720 itself
// only as a pass's own heading).
ViewPose PoseBetween(const ViewPose& from, const ViewPose& to, float fraction);

// How far a frame drawn at `now` lies between the latest pass (due at
// `latestPass`) and the next one, `interval` later: 0 at the latest pass,
// 1 from the next one's due time on, and 0 for a reading before it.
float FrameFraction(PassTime now, PassTime latestPass, PassTime interval);

} // namespace corvennel
