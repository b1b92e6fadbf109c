#pragma once

#include "game/held_keys.h"
#include "render/view_pose.h"
#include "sound/sound_backend.h"
#include "sound/sound_effect.h"

#include <optional>

namespace corvennel {

// Passes of walking between two footsteps: at 25 passes a second a step of
// the feet every third of a second, a brisk walk at the player's speed.
inline constexpr int kPassesPerFootstep = 8;
// How far ahead of the player a bump is heard, in world units: at the wall
// the move probed.
inline constexpr float kBumpDistance = 8;

// The sounds of the player's feet in one pass.
struct StepCues {
    std::optional<SoundEffect> footstep; // StepLeft or StepRight
    std::optional<WorldPoint> bump;      // where a wall refused the step
};

// Hears the player's feet pass by pass: a footstep as walking starts and then
// every kPassesPerFootstep passes of walking, left and right feet in turn; a
// bump on the pass a wall first refuses a step, and no other until the player
// is free of it.
class StepSounds {
  public:
    // The cues of a pass that moved the player from `before` to `after` with
    // `keys` held.
    StepCues Hear(const ViewPose& before, const ViewPose& after, const HeldKeys& keys);
    // A fresh start of play: the next step is the first of a walk.
    void Reset();

  private:
    int walkingPasses_ = 0;
    bool leftFoot_ = true;
    bool againstWall_ = false;
};

} // namespace corvennel
