#pragma once

#include <filesystem>
#include <vector>

namespace corvennel {

// The SoundFont a Windows build ships beside the program.
inline constexpr const char* kShippedSoundFont = "TimGM6mb.sf2";

// The General MIDI SoundFonts the game tries, in order: FluidSynth's own
// default (Debian points it at its chosen GM SoundFont), then the usual
// places under /usr/share/sounds; on Windows, the one shipped beside the
// program (kShippedSoundFont) instead.
std::vector<std::filesystem::path> DefaultSoundFonts(const std::filesystem::path& fluidDefault);

} // namespace corvennel
