#pragma once

#include "game/game_state.h"
#include "game/held_keys.h"
#include "level/level_data.h"
#include "sound/game_sounds.h"
#include "sound/openal/openal_sound.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace corvennel::testing {

// Frames of the offline mix a pass lasts: 25 passes a second.
inline constexpr int kFramesPerPass = kLoopbackRate / 25;

// One pass of the mix, as heard.
struct PassSound {
    double loudness = 0; // root mean square of both channels, full scale 1
    double left = 0;     // energy of each channel
    double right = 0;
};

// Play as the game runs it, each pass heard through the OpenAL Soft
// loopback mix with the effects in `effectsFolder`.
class SoundRig {
  public:
    explicit SoundRig(const LevelData& level,
                      const std::filesystem::path& effectsFolder = CORVENNEL_BIN_DIR);

    // Runs `passes` passes with `keys` held, each followed by its share of
    // the mix.
    void Play(HeldKeys keys, int passes);
    // Puts the player at (x, y) in world units facing `heading` and plays a
    // pass without keys there. The feet hear the jump as a step.
    void StandAt(float x, float y, float heading);

    GameState& State() { return *state_; }
    GameSounds& Sounds() { return sounds_; }
    OpenAlSound& Sound() { return *sound_; }
    // Every pass heard so far, in order.
    const std::vector<PassSound>& Heard() const { return heard_; }
    // The left-right balance of passes [first, end): -1 all left, 1 all right.
    double Balance(std::size_t first, std::size_t end) const;
    // The loudness of passes [first, end).
    double Loudness(std::size_t first, std::size_t end) const;

  private:
    std::unique_ptr<GameState> state_;
    std::unique_ptr<OpenAlSound> sound_;
    GameSounds sounds_;
    std::vector<PassSound> heard_;
};

// The passes where a sound starts: louder than `floor` and at least twice as
// loud as the pass before.
std::vector<int> Onsets(const std::vector<PassSound>& heard, double floor);

} // namespace corvennel::testing
