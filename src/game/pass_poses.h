#pragma once

#include "game/game_state.h"
#include "render/view_pose.h"

#include <cstdint>

namespace corvennel {

// The poses of the last two passes, for the frames drawn between passes. Each
// is kept with the start of play it belongs to (GameState::LevelStarts), so
// that no frame blends poses across a level change or a restart.
class PassPoses {
  public:
    // Keeps the pose of the pass just run, as play now stands; the older of
    // the two kept goes.
    void Record(const GameState& state);

    // Whether the last two passes both belong to the start of play under way.
    bool Continuous(const GameState& state) const;
    // Whether frames between passes show any motion: the last two passes are
    // continuous and their poses differ. A still player needs no such frame.
    bool Moving(const GameState& state) const;
    // The pose of a frame drawn `fraction` (0 to 1, clamped) of the way from
    // the previous pass to the latest one. After a break, until two passes of
    // the new start exist, play's pose as it stands.
    ViewPose FramePose(const GameState& state, float fraction) const;

  private:
    // One pass's pose and the start of play it belongs to.
    struct KeptPose {
        ViewPose pose;
        std::uint32_t levelStart = 0;
        bool kept = false;
    };

    KeptPose previous_;
    KeptPose latest_;
};

} // namespace corvennel
