/*
 * Releases FluidSynth's objects when their unique_ptr owners let go, which never happens for a
 * null pointer, and mutes the library's log once per process.
 */
#include "music/fluidsynth/fluid_handles.h"

#include <fluidsynth.h>

#include <mutex>

namespace corvennel {

void FluidSettingsDeleter::operator()(fluid_settings_t* settings) const {
    delete_fluid_settings(settings);
}

void FluidSynthDeleter::operator()(fluid_synth_t* synth) const {
    delete_fluid_synth(synth);
}

void FluidPlayerDeleter::operator()(fluid_player_t* player) const {
    delete_fluid_player(player);
}

void FluidAudioDriverDeleter::operator()(fluid_audio_driver_t* driver) const {
    delete_fluid_audio_driver(driver);
}

void SilenceFluidSynthLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Panics (out of memory) keep their default output.
        for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            // A null function makes FluidSynth drop messages of this level; the setting is
            // process-wide, so one pass is enough.
            fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

} // namespace corvennel
