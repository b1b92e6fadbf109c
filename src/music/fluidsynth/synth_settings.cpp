/*
 * Writes the gain as a number and both buffer sizes as integers, matching the types FluidSynth
 * registers for these names.
 */
#include "music/fluidsynth/synth_settings.h"

#include <fluidsynth.h>

namespace corvennel {

void ApplyGameSynthSettings(fluid_settings_t* settings) {
    fluid_settings_setnum(settings, "synth.gain", kSynthGain);
    fluid_settings_setint(settings, "audio.period-size", kAudioPeriodSize);
    fluid_settings_setint(settings, "audio.periods", kAudioPeriods);
}

} // namespace corvennel
