/*
 * Checks how the poses recorded after passes are blended into poses for the frames between them.
 * Record keeps the player's pose after a pass, and FramePose mixes the two latest passes by a
 * fraction, provided both belong to the same stretch of play, which Continuous reports. BeginPlay
 * starts a new stretch, so two more passes must be recorded before blending resumes; until then a
 * frame shows the state as it stands.
 */
#include "game/pass_poses.h"

#include "game/game_pass.h"

#include "support/same_pose_bits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace corvennel {
namespace {

using testing::SameBits;

class PassPosesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state->EntranceX = 2;
        state->EntranceY = 3;
        BeginPlay(*state); // the player at (64, 96), heading 25
    }
    // A pass that leaves the player at `pose`.
    void PassTo(const ViewPose& pose) {
        state->PlayerX = pose.PlayerX;
        state->PlayerY = pose.PlayerY;
        state->Heading = pose.Heading;
        // Record comes last, as it takes the pose from the state.
        poses.Record(*state);
    }
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    PassPoses poses;
};

TEST_F(PassPosesTest, TwoPassesOfOnePlayAreBlended) {
    PassTo({64, 96, 25});
    PassTo({70, 96, 50});
    EXPECT_TRUE(poses.Continuous(*state));
    EXPECT_TRUE(poses.Moving(*state));
    // Halfway, x is (64 + 70) / 2 = 67 and the heading is (25 + 50) / 2 = 37.5.
    const ViewPose halfway = poses.FramePose(*state, 0.5f);
    EXPECT_EQ(halfway.PlayerX, 67);
    EXPECT_EQ(halfway.PlayerY, 96);
    EXPECT_EQ(halfway.Heading, 37.5f);
    EXPECT_EQ(poses.FramePose(*state, 2).PlayerX, 70); // clamped to the latest pass
}

TEST_F(PassPosesTest, BeforeTwoPassesFramesShowPlayAsItStands) {
    EXPECT_FALSE(poses.Continuous(*state));
    EXPECT_TRUE(SameBits(poses.FramePose(*state, 0.5f), PoseOf(*state)));
    PassTo({70, 96, 25});
    EXPECT_FALSE(poses.Continuous(*state));
    EXPECT_FALSE(poses.Moving(*state));
    EXPECT_TRUE(SameBits(poses.FramePose(*state, 0.5f), PoseOf(*state)));
}

TEST_F(PassPosesTest, AStillPlayerNeedsNoFramesAndKeepsThePassesBits) {
    PassTo({70.3f, 96.7f, 715});
    PassTo({70.3f, 96.7f, 715});
    EXPECT_TRUE(poses.Continuous(*state));
    EXPECT_FALSE(poses.Moving(*state));
    // Mixing two equal floats can change the last bit, so the pose is compared bit for bit at both
    // ends and in between.
    for (const float fraction : {0.0f, 0.3f, 1.0f}) {
        EXPECT_TRUE(SameBits(poses.FramePose(*state, fraction), PoseOf(*state)));
    }
}

struct BreakCase {
    std::string name;
    std::function<void(GameState&)> breakPlay;
};

class PassPosesBreakTest : public PassPosesTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PassPosesBreakTest, NoFrameBlendsAcrossABreak) {
    PassTo({300, 300, 400});
    PassTo({306, 300, 425});
    GetParam().breakPlay(*state);
    // Taken after the break, so this is the pose at the entrance and not one between 300 and 306.
    const ViewPose start = PoseOf(*state);
    // Straight after the break, before any pass of the new start.
    EXPECT_FALSE(poses.Continuous(*state));
    EXPECT_FALSE(poses.Moving(*state));
    EXPECT_TRUE(SameBits(poses.FramePose(*state, 0.5f), start));
    // One pass of the new start: nothing to blend it with yet.
    PassTo({70, 96, 25});
    EXPECT_FALSE(poses.Continuous(*state));
    EXPECT_TRUE(SameBits(poses.FramePose(*state, 0.5f), PoseOf(*state)));
    // The second pass of the new start blends with the first.
    PassTo({76, 96, 25});
    EXPECT_TRUE(poses.Continuous(*state));
    // (70 + 76) / 2 = 73; a blend with the old pass at 306 would give 191.
    EXPECT_EQ(poses.FramePose(*state, 0.5f).PlayerX, 73);
}

// The last argument turns each case's name into part of the test name, so the names must be unique
// and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Breaks, PassPosesBreakTest,
                         ::testing::Values(BreakCase{"ALevelRestart",
                                                     [](GameState& state) { BeginPlay(state); }},
                                           BreakCase{"ANewLevel",
                                                     [](GameState& state) {
                                                         // The level number and the entrance change before
                                                         // BeginPlay, which then places the player at (160,
                                                         // 96).
                                                         ++state.CurrentLevel;
                                                         state.EntranceX = 5;
                                                         BeginPlay(state);
                                                     }}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace corvennel
