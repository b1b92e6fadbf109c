#include "sound/game_sounds.h"

#include "level/world_units.h"

#include <cmath>

namespace corvennel {

namespace {

// Where a footstep sounds: a little ahead of the player and to the side of
// the foot, so that the feet are told apart without sounding far off.
constexpr double kFootAhead = 8;
constexpr double kFootAside = 2;

WorldPoint FootPoint(const ViewPose& pose, SoundEffect foot) {
    const double a = pose.Heading / RadianDivisor;
    // The right hand lies a quarter turn clockwise on the map (y grows downward).
    const double side = foot == SoundEffect::StepLeft ? -kFootAside : kFootAside;
    return {static_cast<float>(pose.PlayerX + std::cos(a) * kFootAhead - std::sin(a) * side),
            static_cast<float>(pose.PlayerY + std::sin(a) * kFootAhead + std::cos(a) * side)};
}

} // namespace

GameSounds::GameSounds(SoundBackend& backend) : backend_(backend) {}

void GameSounds::SetEffectsOn(bool on) {
    effectsOn_ = on;
    if (!on) {
        backend_.PlaceExitCall({});
    }
}

void GameSounds::SetExitCallOn(bool on) {
    exitCallOn_ = on;
    if (!on) {
        backend_.PlaceExitCall({});
    }
}

void GameSounds::Paused() {
    if (effectsOn_) {
        backend_.PlayAtListener(SoundEffect::Pause);
    }
}

void GameSounds::Resumed() {
    if (effectsOn_) {
        backend_.PlayAtListener(SoundEffect::Resume);
    }
}

void GameSounds::FollowFrame(const ViewPose& pose) {
    if (running_) {
        backend_.PlaceListener(pose);
    }
}

void GameSounds::PassPlayed(const GameState& state, const PassResult& result) {
    if (!measured_ || state.LevelStarts != levelStart_) {
        BeginLevel(state);
    }
    const ViewPose pose = PoseOf(state);
    const StepCues cues = steps_.Hear(lastPose_, pose, result.keys);
    lastPose_ = pose;
    backend_.PlaceListener(pose);
    if (!effectsOn_) {
        return;
    }
    if (cues.footstep) {
        backend_.PlayAt(*cues.footstep, FootPoint(pose, *cues.footstep));
    }
    if (cues.bump) {
        backend_.PlayAt(SoundEffect::Bump, *cues.bump);
    }
    if (result.exitReached) {
        // The player has arrived: the call gives way to the chime.
        backend_.PlaceExitCall({});
        backend_.PlayAtListener(SoundEffect::Chime);
        return;
    }
    UpdateExitCall(pose);
}

void GameSounds::LoopStopped() {
    running_ = false;
    backend_.PlaceExitCall({});
}

void GameSounds::BeginLevel(const GameState& state) {
    distances_ = ExitDistances(state.GameGrid, state.ExitX, state.ExitY);
    levelStart_ = state.LevelStarts;
    measured_ = true;
    steps_.Reset();
    // Every start of play puts the player on the entrance's corner.
    lastPose_ = ViewPose{static_cast<float>(state.EntranceX * kCellSize),
                         static_cast<float>(state.EntranceY * kCellSize), state.Heading};
}

void GameSounds::UpdateExitCall(const ViewPose& pose) {
    backend_.PlaceExitCall(exitCallOn_ ? PlaceExitCall(distances_, pose.PlayerX, pose.PlayerY)
                                       : ExitCallPlacement{});
}

} // namespace corvennel
