#pragma once

#include "game/game_pass.h"
#include "game/game_state.h"
#include "game/pass_listener.h"
#include "render/view_pose.h"
#include "sound/exit_distances.h"
#include "sound/sound_backend.h"
#include "sound/step_sounds.h"

#include <cstdint>

namespace corvennel {

// The game's sound, following play pass by pass: the listener at the
// player, footsteps and bumps, the exit calling along the corridors, the
// chime of a won level and the soft sounds of pause and resume. It only
// listens to play and never changes it.
class GameSounds : public PassListener {
  public:
    explicit GameSounds(SoundBackend& backend);

    // Options > "Sound Effects": off, nothing is heard, the exit's call included.
    void SetEffectsOn(bool on);
    bool EffectsOn() const { return effectsOn_; }
    // Options > "Exit Call": off, the exit is silent and the other effects stay.
    void SetExitCallOn(bool on);
    bool ExitCallOn() const { return exitCallOn_; }
    // The effects' loudness, 0 to 1.
    void SetVolume(float volume) { backend_.SetVolume(volume); }

    // The player paused play, or took it up again.
    void Paused();
    void Resumed();
    // A frame drawn between passes (Smooth Motion): the listener follows the
    // pose drawn, so that the sound turns with the picture.
    void FollowFrame(const ViewPose& pose);

    // The steps from the player's cell to the exit, as of the latest pass.
    const ExitDistances& Distances() const { return distances_; }

    // PassListener
    void PassPlayed(const GameState& state, const PassResult& result) override;
    void LoopStarted() override { running_ = true; }
    void LoopStopped() override;

  private:
    // A new start of play (a level, a restart, a test play): the distances to
    // its exit measured afresh and the feet at rest on the entrance.
    void BeginLevel(const GameState& state);
    // The exit's call for the player at `pose`, or silence when it is off.
    void UpdateExitCall(const ViewPose& pose);

    SoundBackend& backend_;
    ExitDistances distances_;
    StepSounds steps_;
    ViewPose lastPose_;
    std::uint32_t levelStart_ = 0; // GameState::LevelStarts the distances belong to
    bool measured_ = false;
    bool running_ = false;
    bool effectsOn_ = true;
    bool exitCallOn_ = true;
};

} // namespace corvennel
