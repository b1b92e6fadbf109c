// The game's sound as heard: every pass mixed offline through OpenAL Soft's
// loopback device with the shipped effects.
#include "sound/sound_rig.h"

#include "level/world_units.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corvennel {
namespace {

using testing::kFramesPerPass;
using testing::LevelFromPicture;
using testing::Onsets;
using testing::SoundRig;

// Loudness (root mean square, full scale 1) above which a pass is heard.
constexpr double kHeard = 0.002;
// Passes the exit's call loop lasts: two seconds. Its loudness is measured
// over whole loops, as its two tones swell in turn.
constexpr int kCallLoopPasses = 50;
// Passes left for a footstep to fade and a new gain to settle.
constexpr int kSettle = 6;

constexpr HeldKeys kNone{};
constexpr HeldKeys kUp{.up = true};
constexpr HeldKeys kDown{.down = true};
constexpr HeldKeys kLeft{.left = true};
constexpr HeldKeys kStepRight{.strafeRight = true};

// Open floor everywhere, the entrance at (20, 20) and the exit at `exitX`
// on the same row.
LevelData OpenFloor(int exitX = 150) {
    LevelData level = LevelFromPicture({});
    level.EntranceX = 20;
    level.EntranceY = 20;
    level.ExitX = static_cast<std::int16_t>(exitX);
    level.ExitY = 20;
    return level;
}

struct KeyRun {
    HeldKeys keys;
    int passes;
};

struct OnsetCase {
    const char* name;
    std::vector<KeyRun> runs;
    std::vector<int> onsets; // passes, from 1, where a footstep starts
};

class Footsteps : public ::testing::TestWithParam<OnsetCase> {};

TEST_P(Footsteps, StartAtThePassesWhereThePlayerWalks) {
    SoundRig rig(OpenFloor());
    for (const KeyRun& run : GetParam().runs) {
        rig.Play(run.keys, run.passes);
    }
    EXPECT_EQ(Onsets(rig.Heard(), kHeard), GetParam().onsets);
}

INSTANTIATE_TEST_SUITE_P(
    OpenFloor, Footsteps,
    ::testing::Values(OnsetCase{"Walking", {{kUp, 20}}, {1, 9, 17}},
                      OnsetCase{"StandingStill", {{kNone, 20}}, {}},
                      OnsetCase{"TurningOnTheSpot", {{kLeft, 20}}, {}},
                      OnsetCase{
                          "StopAndGo", {{kNone, 5}, {kUp, 10}, {kNone, 5}, {kUp, 3}}, {6, 14, 21}},
                      OnsetCase{"SteppingSideways", {{kStepRight, 10}}, {1, 9}},
                      OnsetCase{"WalkingBack", {{kDown, 9}}, {1, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Footsteps, AlternateBetweenTheFeet) {
    SoundRig rig(OpenFloor());
    rig.Play(kUp, 4 * 8);
    std::vector<double> balances;
    for (int pass : Onsets(rig.Heard(), kHeard)) {
        balances.push_back(rig.Balance(pass - 1, pass));
    }
    ASSERT_EQ(balances.size(), 4u);
    for (std::size_t i = 0; i < balances.size(); ++i) {
        // The left foot first, on the left.
        EXPECT_EQ(balances[i] < 0, i % 2 == 0) << "step " << i << " balance " << balances[i];
    }
}

// A wall down the column x = 1 right of the entrance at (0, 5).
LevelData WallAhead() {
    std::vector<std::string> rows(11, ".#");
    rows[5] = "E#";
    LevelData level = LevelFromPicture(rows);
    level.ExitX = 150;
    level.ExitY = 150;
    return level;
}

TEST(Bumps, OnePerContactWithAWall) {
    SoundRig rig(WallAhead());
    rig.State().Heading = 0; // straight at the wall
    // The wall refuses the sixth step; held there, let go, pushed again,
    // backed off and walked into once more.
    rig.Play(kUp, 12);
    rig.Play(kNone, 3);
    rig.Play(kUp, 5);
    rig.Play(kDown, 3);
    rig.Play(kUp, 6);
    const std::vector<int> onsets = Onsets(rig.Heard(), kHeard);
    EXPECT_EQ(onsets, (std::vector<int>{1, 6, 16, 21, 27}));
    // A bump sounds louder than a footstep, and right ahead.
    const double footstep = rig.Heard()[0].loudness;
    for (int bump : {6, 16, 27}) {
        EXPECT_GT(rig.Heard()[static_cast<std::size_t>(bump - 1)].loudness, 1.2 * footstep) << bump;
        EXPECT_NEAR(rig.Balance(bump - 1, bump), 0, 0.2) << bump;
    }
}

// The exit's call, standing `cells` left of the exit facing `heading`: its
// loudness and balance over one loop.
struct CallHeard {
    double loudness;
    double balance;
};

CallHeard HearCall(SoundRig& rig, int cells, float heading) {
    const LevelFields& level = rig.State();
    rig.StandAt(static_cast<float>((level.ExitX - cells) * kCellSize),
                static_cast<float>(level.ExitY * kCellSize), heading);
    rig.Play(kNone, kSettle + kCallLoopPasses);
    const std::size_t end = rig.Heard().size();
    return {rig.Loudness(end - kCallLoopPasses, end), rig.Balance(end - kCallLoopPasses, end)};
}

TEST(ExitCall, LouderAsThePathShortensAndSilentBeyondItsReach) {
    SoundRig rig(OpenFloor(60));
    EXPECT_LT(HearCall(rig, kExitCallReachCells + 5, 0).loudness, kHeard / 10);
    double before = 0;
    for (int cells : {35, 25, 15, 5, 1}) {
        const double loudness = HearCall(rig, cells, 0).loudness;
        EXPECT_GT(loudness, 1.1 * before) << cells << " cells";
        before = loudness;
    }
}

TEST(ExitCall, BalanceFlipsWhenThePlayerTurnsRound) {
    SoundRig rig(OpenFloor(60));
    // Facing down the map the exit, to the right on the map, lies on the
    // player's left; facing up, on the right.
    const CallHeard facingDown = HearCall(rig, 10, 180);
    const CallHeard facingUp = HearCall(rig, 10, 540);
    EXPECT_LT(facingDown.balance, -0.5);
    EXPECT_GT(facingUp.balance, 0.5);
    EXPECT_NEAR(facingDown.loudness, facingUp.loudness, 0.1 * facingUp.loudness);
}

struct BehindWallCase {
    const char* name;
    std::vector<std::string> rows;
    int side; // where the call is heard facing right on the map: -1 left, 1 right
};

class CallBehindAWall : public ::testing::TestWithParam<BehindWallCase> {};

TEST_P(CallBehindAWall, ComesFromTheCorridorsOpening) {
    SoundRig rig(LevelFromPicture(GetParam().rows));
    const GameState& state = rig.State();
    rig.StandAt(static_cast<float>(state.EntranceX * kCellSize),
                static_cast<float>(state.EntranceY * kCellSize), 0);
    rig.Play(kNone, kSettle + kCallLoopPasses);
    const std::size_t end = rig.Heard().size();
    EXPECT_GT(rig.Loudness(end - kCallLoopPasses, end), kHeard);
    EXPECT_GT(GetParam().side * rig.Balance(end - kCallLoopPasses, end), 0.3);
}

// Each exit lies on one side of the player as the crow flies, and the only
// way to it leaves on the other.
INSTANTIATE_TEST_SUITE_P(SmallLevels, CallBehindAWall,
                         ::testing::Values(BehindWallCase{"ExitUpRightWayDown",
                                                          {
                                                              "#####",
                                                              "###X#",
                                                              "#E#.#",
                                                              "#.#.#",
                                                              "#...#",
                                                              "#####",
                                                          },
                                                          1},
                                           BehindWallCase{"ExitDownRightWayUp",
                                                          {
                                                              "#####",
                                                              "#...#",
                                                              "#E#.#",
                                                              "###X#",
                                                              "#####",
                                                          },
                                                          -1},
                                           BehindWallCase{"ExitFarUpWayDown",
                                                          {
                                                              "#######",
                                                              "#####X#",
                                                              "#####.#",
                                                              "##E##.#",
                                                              "##.##.#",
                                                              "##....#",
                                                              "#######",
                                                          },
                                                          1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameSounds, ChimeOnReachingTheExit) {
    SoundRig rig(LevelFromPicture({"#####", "#EX##", "#####"}));
    rig.State().Heading = 0;
    rig.Sounds().SetExitCallOn(false);
    rig.Play(kUp, 3); // the third step reaches the exit's corner
    EXPECT_EQ(Onsets(rig.Heard(), kHeard), (std::vector<int>{1, 3}));
    EXPECT_NEAR(rig.Balance(2, 3), 0, 0.05);
}

TEST(GameSounds, PauseAndResumeAreHeardAtTheListener) {
    SoundRig rig(OpenFloor());
    rig.Play(kNone, 2);
    for (bool pause : {true, false}) {
        if (pause) {
            rig.Sounds().Paused();
        } else {
            rig.Sounds().Resumed();
        }
        rig.Play(kNone, 8);
        const std::size_t end = rig.Heard().size();
        EXPECT_GT(rig.Loudness(end - 8, end), kHeard) << pause;
        EXPECT_NEAR(rig.Balance(end - 8, end), 0, 0.05) << pause;
    }
}

TEST(GameSounds, EffectsOffSilenceEverythingAndExitCallOffOnlyTheCall) {
    SoundRig rig(OpenFloor(25));
    rig.Sounds().SetEffectsOn(false);
    rig.Play(kUp, 20);
    rig.Sounds().Paused();
    rig.Play(kNone, 10);
    EXPECT_TRUE(Onsets(rig.Heard(), kHeard / 10).empty());
    EXPECT_LT(rig.Loudness(0, rig.Heard().size()), kHeard / 10);

    rig.Sounds().SetEffectsOn(true);
    rig.Sounds().SetExitCallOn(false);
    rig.Play(kUp, 1);
    rig.Play(kNone, kSettle + kCallLoopPasses);
    const std::size_t end = rig.Heard().size();
    EXPECT_GT(rig.Heard()[end - kSettle - kCallLoopPasses - 1].loudness, kHeard); // the step
    EXPECT_LT(rig.Loudness(end - kCallLoopPasses, end), kHeard / 10);
}

TEST(GameSounds, VolumeScalesTheEffects) {
    SoundRig full(OpenFloor());
    SoundRig half(OpenFloor());
    half.Sounds().SetVolume(0.5f);
    full.Play(kUp, 4);
    half.Play(kUp, 4);
    EXPECT_NEAR(half.Loudness(0, 4) / full.Loudness(0, 4), 0.5, 0.02);
}

TEST(OpenAlSound, WithoutADeviceEverythingIsSilentAndSaysSoOnce) {
    const auto sound = OpenAlSound::OpenDevice(CORVENNEL_BIN_DIR, "no such sound device");
    EXPECT_FALSE(sound->IsOpen());
    EXPECT_NE(sound->Problem().find("no sound device"), std::string::npos) << sound->Problem();
    GameSounds sounds(*sound);
    auto state = std::make_unique<GameState>();
    sounds.LoopStarted();
    sounds.PassPlayed(*state, PassResult{.exitReached = true});
    sounds.Paused();
    sound->SetVolume(0.5f);
    EXPECT_EQ(sound->Render(kFramesPerPass), std::vector<float>(2 * kFramesPerPass, 0.0f));
}

TEST(OpenAlSound, AMissingOrBrokenEffectFileLeavesOnlyThatEffectSilent) {
    const testing::TempDir effects;
    for (SoundEffect effect : kSoundEffects) {
        if (effect != SoundEffect::Bump) {
            std::filesystem::copy_file(std::filesystem::path(CORVENNEL_BIN_DIR) /
                                           EffectFileName(effect),
                                       effects / EffectFileName(effect));
        }
    }
    std::filesystem::resize_file(effects / EffectFileName(SoundEffect::Chime), 20);
    SoundRig rig(WallAhead(), effects.path());
    EXPECT_EQ(rig.Sound().Problem(),
              "sound effects left silent: bump.wav is missing; chime.wav is not a sound file");
    rig.State().Heading = 0;
    rig.Play(kUp, 8);
    // The first step is heard; the bump on the sixth is not.
    EXPECT_EQ(Onsets(rig.Heard(), kHeard), std::vector<int>{1});
}

} // namespace
} // namespace corvennel
