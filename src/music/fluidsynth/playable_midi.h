#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace corvennel {

// Reads a standard MIDI file whole and proves that FluidSynth's player parses
// it. Nothing when the file is missing, unreadable, not a regular file, larger
// than kMaxMidiFileBytes, not MIDI or damaged. The structure is checked
// before FluidSynth sees the file, so the check ends in time linear in its size.
std::optional<std::vector<char>> ReadPlayableMidi(const std::filesystem::path& midiFile);

} // namespace corvennel
