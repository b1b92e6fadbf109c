#include "sound/step_sounds.h"

#include "game/movement.h"
#include "level/world_units.h"

#include <cmath>

namespace corvennel {

namespace {

// The way the held walking keys push the player this pass, in world units,
// as if no wall stood in the way.
WorldPoint IntendedStep(float heading, const HeldKeys& keys) {
    double dx = 0;
    double dy = 0;
    const auto add = [&](double towards, double direction) {
        const double a = towards / RadianDivisor;
        dx += direction * std::cos(a) * kMoveStep;
        dy += direction * std::sin(a) * kMoveStep;
    };
    if (keys.up || keys.down) {
        add(heading, keys.up ? 1 : -1);
    }
    if (keys.strafeLeft || keys.strafeRight) {
        add(heading + (keys.strafeLeft ? -kQuarterTurn : kQuarterTurn), 1);
    }
    return {static_cast<float>(dx), static_cast<float>(dy)};
}

} // namespace

StepCues StepSounds::Hear(const ViewPose& before, const ViewPose& after, const HeldKeys& keys) {
    StepCues cues;
    const double moved = std::hypot(after.PlayerX - before.PlayerX, after.PlayerY - before.PlayerY);
    if (moved > 0) {
        if (walkingPasses_ % kPassesPerFootstep == 0) {
            cues.footstep = leftFoot_ ? SoundEffect::StepLeft : SoundEffect::StepRight;
            leftFoot_ = !leftFoot_;
        }
        ++walkingPasses_;
    } else {
        walkingPasses_ = 0;
    }
    // A step that got less than half its way was mostly refused: sliding
    // along a wall met at a slant is walking, not a bump.
    const WorldPoint intended = IntendedStep(after.Heading, keys);
    const double wanted = std::hypot(intended.x, intended.y);
    const bool refused = wanted > 0 && moved < wanted / 2;
    if (refused && !againstWall_) {
        const double reach = kBumpDistance / wanted;
        cues.bump = WorldPoint{static_cast<float>(after.PlayerX + intended.x * reach),
                               static_cast<float>(after.PlayerY + intended.y * reach)};
    }
    againstWall_ = refused;
    return cues;
}

void StepSounds::Reset() {
    walkingPasses_ = 0;
    leftFoot_ = true;
    againstWall_ = false;
}

} // namespace corvennel
