#pragma once

#include "harmony.h"
#include "song.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvennel::musicgen {

// One drum line of a groove: a General MIDI percussion key, a 16-step
// pattern (see AddDrumPattern) and its velocity.
struct DrumLine {
    int key = 0;
    std::string pattern;
    int velocity = 100;
};

// A level track's drum kit and how it plays: the kick and the backbeat that
// carry it, the hats and the extra percussion that fill it, and the snare
// fill at the end of every eighth bar of a drop.
struct Groove {
    DrumLine kick;
    DrumLine backbeat;
    std::vector<DrumLine> hats;
    std::vector<DrumLine> extras;
    std::string fill;
};

// The kinds of section a level track is built from.
enum class SectionKind {
    Intro,     // pad and hats, the kick joining halfway
    Build,     // kick, hats and arpeggio rising to a snare roll
    Drop,      // everything, with the lead's riff
    Breakdown, // the pad alone over other chords, the lead coming back softly
    Groove,    // drums, bass and lead without pad or arpeggio
    Outro,     // the drums thinning out while everything fades
};

// A section and its length in bars.
struct Section {
    SectionKind kind = SectionKind::Drop;
    int bars = 8;
};

// What makes one level track: its form, tempo, key, chords, sounds (General
// MIDI programs, 0-based), rhythms and loudness. The seed makes its riffs.
struct TranceStyle {
    std::string title;
    std::uint64_t seed = 1;
    int beatsPerMinute = 135;
    int tonic = 33;          // MIDI key of the key's tonic in the bass register
    Progression mainChords;  // four bars, under everything but the breakdown
    Progression breakChords; // four bars, under the breakdown
    int leadProgram = 81;
    int arpProgram = 81;
    int padProgram = 89;
    int bassProgram = 38;
    std::vector<int> arpShape;      // odd drops and the build-ups
    std::vector<int> arpShapeLater; // even drops and the outro
    std::string bassPattern;        // 16 steps, see AddBassLine
    std::string padRhythm;          // 16 steps, see AddPadRhythm
    Groove groove;
    std::vector<Section> form;
    int expression = 127; // see Song
};

// A level track played through the sections of the style's form in order,
// the outro fading away.
Song ComposeTrance(const TranceStyle& style);

} // namespace corvennel::musicgen
