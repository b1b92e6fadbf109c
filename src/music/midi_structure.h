#pragma once

#include <cstddef>
#include <span>

namespace corvennel {

// The largest MIDI file the game plays, in bytes. The longest shipped track is
// under 60 KB; the bound keeps the time and memory of checking and parsing a
// track small, whatever file lies in its place.
inline constexpr std::size_t kMaxMidiFileBytes = 1 << 20;

// Whether `bytes` are a standard MIDI file whose structure lies wholly inside
// them: a header chunk with a format of 0 to 2, at least one track and a
// division in ticks per quarter note, then chunks of printable four-letter
// names whose lengths end within the file, as many "MTrk" chunks as the header
// claims, and in each of those events that end within the chunk: delta times
// of at most four bytes, a status or a running status before every channel
// message, data bytes below 0x80, and meta and system-exclusive events no
// longer than what is left. Linear in the size and never more than
// kMaxMidiFileBytes: a file that fails is not handed to a synthesizer, whose
// own parser may walk a broken one without end.
bool IsWellFormedMidi(std::span<const unsigned char> bytes);

} // namespace corvennel
