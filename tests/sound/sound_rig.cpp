/*
 * Runs game passes against an offline sound mix and measures each pass's share of the samples.
 * Play adds one entry per pass to heard_, which Balance and Loudness then read by index from 0,
 * while Onsets numbers passes from 1. StandAt goes through Play, so it adds an entry too.
 */
#include "sound/sound_rig.h"

#include "game/game_pass.h"
#include "game/load_level.h"
#include "game/movement.h"
#include "game/silent_pass_services.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvennel::testing {

namespace {

PassSound Measure(const std::vector<float>& stereo) {
    PassSound pass;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        pass.left += static_cast<double>(stereo[i]) * stereo[i];
        pass.right += static_cast<double>(stereo[i + 1]) * stereo[i + 1];
    }
    // The size counts both channels, so a steady 0.5 on the left alone gives sqrt(0.25 / 2), about
    // 0.35.
    pass.loudness = std::sqrt((pass.left + pass.right) / static_cast<double>(stereo.size()));
    return pass;
}

} // namespace

SoundRig::SoundRig(const LevelData& level, const std::filesystem::path& effectsFolder)
    : state_(std::make_unique<GameState>()), sound_(OpenAlSound::OpenLoopback(effectsFolder)),
      sounds_(*sound_) {
    EXPECT_TRUE(sound_->IsOpen()) << sound_->Problem();
    EXPECT_TRUE(LoadLevelData(*state_, level));
    BeginPlay(*state_);
    UpdatePlayerCell(*state_);
    sounds_.LoopStarted();
}

void SoundRig::Play(HeldKeys keys, int passes) {
    SilentPassServices services;
    services.keys = keys;
    for (int i = 0; i < passes; ++i) {
        const PassResult result = RunPass(*state_, services);
        // Reported before rendering, so that sounds this pass starts can fall within its own
        // entry.
        sounds_.PassPlayed(*state_, result);
        heard_.push_back(Measure(sound_->Render(kFramesPerPass)));
    }
}

void SoundRig::StandAt(float x, float y, float heading) {
    state_->PlayerX = x;
    state_->PlayerY = y;
    state_->Heading = heading;
    UpdatePlayerCell(*state_);
    Play(HeldKeys{}, 1);
}

double SoundRig::Balance(std::size_t first, std::size_t end) const {
    double left = 0;
    double right = 0;
    for (std::size_t i = first; i < end && i < heard_.size(); ++i) {
        left += heard_[i].left;
        right += heard_[i].right;
    }
    // Energies 1 left and 3 right give 0.5; silence or an empty range gives 0 instead of dividing
    // by zero.
    return left + right > 0 ? (right - left) / (right + left) : 0;
}

double SoundRig::Loudness(std::size_t first, std::size_t end) const {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = first; i < end && i < heard_.size(); ++i, ++count) {
        // Squares are averaged because passes are equally long: 0.3 and 0.4 give about 0.354.
        sum += heard_[i].loudness * heard_[i].loudness;
    }
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

std::vector<int> Onsets(const std::vector<PassSound>& heard, double floor) {
    std::vector<int> onsets;
    double before = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // With floor 0.002, loudnesses 0.01, 0.015, 0.04 give onsets 1 and 3.
        if (heard[i].loudness > floor && heard[i].loudness > 2 * before) {
            onsets.push_back(static_cast<int>(i) + 1);
        }
        before = heard[i].loudness;
    }
    return onsets;
}

} // namespace corvennel::testing
