#pragma once

#include <fluidsynth/types.h>

namespace corvennel {

// Output gain of the game's synthesizer. FluidSynth's own 0.2 leaves General
// MIDI tracks near -25 LUFS; at this gain the shipped tracks sit near -18 LUFS
// with their peaks below -1 dBFS.
inline constexpr double kSynthGain = 0.56;

// Frames in one audio period, FluidSynth's largest. The PulseAudio driver
// keeps one period queued, so this is the slack the audio thread has on a busy
// machine: about 186 ms at 44 100 frames per second. Smaller periods dropped
// out while both cores were busy; music tolerates the delay, not the gaps.
inline constexpr int kAudioPeriodSize = 8192;

// Periods in the output buffer of drivers that queue several (ALSA).
inline constexpr int kAudioPeriods = 4;

// Puts the game's gain and audio buffer sizes into FluidSynth settings made
// with new_fluid_settings, before the synthesizer or audio driver is made.
void ApplyGameSynthSettings(fluid_settings_t* settings);

} // namespace corvennel
