#include "sound/step_sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvennel {
namespace {

// Poses a pass apart: walking along +x at the game's step, or standing.
ViewPose At(float x) {
    return {x, 0, 0};
}

// What a run of passes sounds like, one letter a pass: l and r the feet,
// b a bump, - nothing.
std::string Hear(StepSounds& steps, const std::vector<std::pair<float, HeldKeys>>& passes) {
    std::string heard;
    float x = 0;
    for (const auto& [move, keys] : passes) {
        const StepCues cues = steps.Hear(At(x), At(x + move), keys);
        x += move;
        if (cues.bump) {
            heard += 'b';
        } else if (cues.footstep) {
            heard += cues.footstep == SoundEffect::StepLeft ? 'l' : 'r';
        } else {
            heard += '-';
        }
    }
    return heard;
}

std::vector<std::pair<float, HeldKeys>> Passes(int count, float move, HeldKeys keys) {
    return std::vector<std::pair<float, HeldKeys>>(static_cast<std::size_t>(count), {move, keys});
}

template <typename... Runs> std::vector<std::pair<float, HeldKeys>> Join(Runs... runs) {
    std::vector<std::pair<float, HeldKeys>> joined;
    (joined.insert(joined.end(), runs.begin(), runs.end()), ...);
    return joined;
}

constexpr HeldKeys kUp{.up = true};
constexpr HeldKeys kNone{};

TEST(StepSounds, StepInTurnAtAWalkingRhythmAndRestWhenStill) {
    StepSounds steps;
    EXPECT_EQ(Hear(steps, Join(Passes(17, 6, kUp), Passes(3, 0, kNone), Passes(2, 6, kUp))),
              "l-------r-------l---r-");
}

TEST(StepSounds, BumpOncePerContactWithAWall) {
    StepSounds steps;
    // Walking into a wall: held against it, let go, pushed again.
    EXPECT_EQ(Hear(steps, Join(Passes(2, 6, kUp), Passes(4, 0, kUp), Passes(2, 0, kNone),
                               Passes(3, 0, kUp))),
              "l-b-----b--");
}

TEST(StepSounds, SlidingAlongAWallIsWalking) {
    StepSounds steps;
    // Most of the step still made, as along a wall met at a slant.
    EXPECT_EQ(Hear(steps, Passes(3, 4.5f, kUp)), "l--");
}

TEST(StepSounds, ResetStartsAFreshWalk) {
    StepSounds steps;
    Hear(steps, Passes(3, 6, kUp));
    steps.Reset();
    EXPECT_EQ(Hear(steps, Passes(2, 6, kUp)), "l-");
}

} // namespace
} // namespace corvennel
