#pragma once

#include "render/view_pose.h"
#include "sound/exit_call.h"
#include "sound/sound_effect.h"

namespace corvennel {

// A point of the level in world units, as the player's position.
struct WorldPoint {
    float x = 0;
    float y = 0;
};

// What plays the game's sounds: sources placed in the level and one listener
// at the player. The real one is OpenAL; a game without a sound device has a
// silent one. No call waits for the sound to be heard.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;

    // Puts the listener at the player's position, facing the player's heading.
    virtual void PlaceListener(const ViewPose& pose) = 0;
    // Plays `effect` once from `at` in the level.
    virtual void PlayAt(SoundEffect effect, WorldPoint at) = 0;
    // Plays `effect` once at the listener's own place, as a sound of the game
    // rather than of the level.
    virtual void PlayAtListener(SoundEffect effect) = 0;
    // Moves the exit's looping call, or silences it when not audible.
    virtual void PlaceExitCall(const ExitCallPlacement& call) = 0;
    // The loudness of every effect, 0 (silent) to 1.
    virtual void SetVolume(float volume) = 0;
};

// The backend of a game with no sound device: everything is heard by no one.
class SilentSound final : public SoundBackend {
  public:
    void PlaceListener(const ViewPose&) override {}
    void PlayAt(SoundEffect, WorldPoint) override {}
    void PlayAtListener(SoundEffect) override {}
    void PlaceExitCall(const ExitCallPlacement&) override {}
    void SetVolume(float) override {}
};

} // namespace corvennel
