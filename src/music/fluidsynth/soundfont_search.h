#pragma once

#include <filesystem>
#include <vector>

namespace corvennel {

// The General MIDI SoundFonts the game tries, in order: FluidSynth's own
// default (Debian points it at its chosen GM SoundFont), then those the
// system is known to keep (SystemSoundFonts).
std::vector<std::filesystem::path> DefaultSoundFonts(const std::filesystem::path& fluidDefault);

} // namespace corvennel
