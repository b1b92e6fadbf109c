#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace corvennel {

// Reads a standard MIDI file whole and proves that FluidSynth's player parses
// it. Nothing when the file is missing, unreadable, not MIDI or damaged.
std::optional<std::vector<char>> ReadPlayableMidi(const std::filesystem::path& midiFile);

} // namespace corvennel
