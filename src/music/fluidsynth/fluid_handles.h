#pragma once

#include <fluidsynth/types.h>

#include <memory>

namespace corvennel {

// Owners of FluidSynth's objects, each releasing its object with the matching delete call.
struct FluidSettingsDeleter {
    void operator()(fluid_settings_t* settings) const;
};
struct FluidSynthDeleter {
    void operator()(fluid_synth_t* synth) const;
};
struct FluidPlayerDeleter {
    void operator()(fluid_player_t* player) const;
};
struct FluidAudioDriverDeleter {
    void operator()(fluid_audio_driver_t* driver) const;
};

using FluidSettings = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using FluidSynth = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using FluidPlayer = std::unique_ptr<fluid_player_t, FluidPlayerDeleter>;
using FluidAudioDriver = std::unique_ptr<fluid_audio_driver_t, FluidAudioDriverDeleter>;

// Turns FluidSynth's own messages off: a machine without sound or SoundFont is
// expected, and the game keeps no log. Safe to call more than once.
void SilenceFluidSynthLog();

} // namespace corvennel
