/*
 * Checks which byte sequences IsWellFormedMidi accepts. Small helpers assemble chunks, headers and
 * tracks into whole files, so a table case can damage one part and leave the rest sound. The last
 * test reads a damaged file from the test data directory instead of building it.
 */
#include "music/midi_structure.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace corvennel {
namespace {

using Bytes = std::vector<unsigned char>;

// Lays out the four name bytes, the content length as 32 bits with the high byte first, then the
// contents. The 14 bytes of kTrack get the length 00 00 00 0E. The name must supply at least four
// bytes, since exactly four are read.
Bytes Chunk(const char* name, const Bytes& contents) {
    Bytes chunk(name, name + 4);
    const auto size = static_cast<std::uint32_t>(contents.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        chunk.push_back(static_cast<unsigned char>(size >> shift));
    }
    chunk.insert(chunk.end(), contents.begin(), contents.end());
    return chunk;
}

// A header chunk: format 0, `tracks` tracks, 96 ticks a quarter note.
Bytes Header(unsigned char tracks = 1, Bytes division = {0x00, 0x60}) {
    // The division is passed as two raw bytes so that a case can set its top bit, which marks
    // SMPTE timing, as 0xE7 does.
    Bytes fields = {0x00, 0x00, 0x00, tracks};
    fields.insert(fields.end(), division.begin(), division.end());
    return Chunk("MThd", fields);
}

// A piano note, held a quarter, with running status for its release, then the end.
const Bytes kTrack = {0x00, 0xC0, 0x00, 0x00, 0x90, 60, 100, 0x60, 60, 0, 0x00, 0xFF, 0x2F, 0x00};

Bytes File(const std::vector<Bytes>& chunks) {
    Bytes file;
    for (const Bytes& chunk : chunks) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

Bytes Track(Bytes events) {
    return Chunk("MTrk", events);
}

struct Case {
    const char* name;
    Bytes bytes;
    bool wellFormed;
};

TEST(MidiStructureTest, TakesOnlyFilesWhoseEveryPartLiesWithinThem) {
    // Unknown chunks, system-exclusive events and a missing end event must pass. In the last case
    // the padding alone is kMaxMidiFileBytes long, so the chunks around it push the file over the
    // limit.
    const Case cases[] = {
        {"a tune", File({Header(), Track(kTrack)}), true},
        {"an unknown chunk before the track",
         File({Header(), Chunk("XFIH", {1, 2}), Track(kTrack)}), true},
        {"a system-exclusive event",
         File({Header(), Track({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xFF, 0x2F, 0x00})}), true},
        {"a track that ends without its end event", File({Header(), Track({0x00, 0x90, 60, 100})}),
         true},
        {"nothing", {}, false},
        {"text", Bytes{'l', 'a', ' ', 'l', 'a'}, false},
        {"a header only", Header(), false},
        {"a short header", File({Chunk("MThd", {0, 0, 0, 1}), Track(kTrack)}), false},
        {"no tracks", File({Header(0), Track(kTrack)}), false},
        {"SMPTE timing", File({Header(1, {0xE7, 0x28}), Track(kTrack)}), false},
        {"no ticks", File({Header(1, {0x00, 0x00}), Track(kTrack)}), false},
        {"fewer tracks than the header claims", File({Header(2), Track(kTrack)}), false},
        {"a chunk longer than the file",
         [] {
             // The track chunk still claims 14 bytes, but only 13 remain.
             Bytes file = File({Header(), Track(kTrack)});
             file.resize(file.size() - 1);
             return file;
         }(),
         false},
        {"a chunk name that is not text",
         File({Header(), Chunk("\xff\xff\xff\xff", {}), Track(kTrack)}), false},
        {"a data byte before any status", File({Header(), Track({0x00, 0x40, 0x40})}), false},
        {"a status byte among data", File({Header(), Track({0x00, 0x90, 0x90, 100})}), false},
        {"a delta time of five bytes",
         File({Header(), Track({0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00})}), false},
        {"a delta time with no event", File({Header(), Track({0x00})}), false},
        {"a meta event longer than its track",
         File({Header(), Track({0x00, 0xFF, 0x01, 0x05, 'a'})}), false},
        {"a system message", File({Header(), Track({0x00, 0xF2, 0x00, 0x00})}), false},
        {"more than a track's size",
         File({Header(), Track(kTrack), Chunk("XPAD", Bytes(kMaxMidiFileBytes))}), false},
    };
    for (const Case& c : cases) {
        // The name tells failing rows apart, and the loop goes on after a mismatch.
        EXPECT_EQ(IsWellFormedMidi(c.bytes), c.wellFormed) << c.name;
    }
}

// A damaged track whose chunk list FluidSynth's parser walked without end: a
// chunk that is not a track, then a name of 0xFF bytes.
TEST(MidiStructureTest, TurnsAwayTheTrackWhoseChunksLoop) {
    std::ifstream in(CORVENNEL_TEST_DATA "/music/looping-chunks.mid", std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Without this check a file that could not be opened would give no bytes, and an empty input
    // is rejected as well, so the test would pass without having tried the damaged track.
    ASSERT_EQ(bytes.size(), 198u);
    EXPECT_FALSE(IsWellFormedMidi(bytes));
}

} // namespace
} // namespace corvennel
