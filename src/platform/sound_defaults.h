#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvennel {

// FluidSynth's audio drivers for this system, to be tried in order.
std::vector<std::string> DefaultAudioDrivers();

// The General MIDI SoundFonts this system is known to keep, to be tried in
// order: the usual places under /usr/share/sounds, or on Windows the one
// shipped beside the program.
std::vector<std::filesystem::path> SystemSoundFonts();

} // namespace corvennel
