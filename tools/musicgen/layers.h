#pragma once

#include "common/seeded_random.h"
#include "harmony.h"
#include "song.h"

#include <string_view>
#include <vector>

namespace corvennel::musicgen {

// A stretch of whole bars of a song.
struct Span {
    int firstBar = 0;
    int bars = 0;
};

// A drum line repeated every bar of `span` from a 16-step pattern: 'X' loud,
// 'x' normal, 'o' soft, any other character a rest.
void AddDrumPattern(Part& part, Span span, int key, std::string_view pattern, int velocity);

// A snare roll that drives into the next section: eighths in the first half
// of `span`, sixteenths in the second, growing louder.
void AddRoll(Part& part, Span span, int key);

// One hit at the start of `bar`, such as a crash that opens a section.
void AddHit(Part& part, int bar, int key, int velocity);

// Each bar's chord held for the whole bar, its root doubled an octave up.
void AddPad(Part& part, Span span, const Progression& chords, int tonic, int velocity);

// Each bar's chord, root doubled an octave up, played to a 16-step rhythm:
// 'x' strikes the chord, '-' holds it on, any other character is a rest.
void AddPadRhythm(Part& part, Span span, const Progression& chords, int tonic,
                  std::string_view rhythm, int velocity);

// An arpeggio over each bar's chord: step i plays chord tone shape[i % size]
// (0..5: root, third, fifth and the same an octave up), each note lasting
// `stepsPerNote` sixteenths.
void AddArpeggio(Part& part, Span span, const Progression& chords, int tonic,
                 const std::vector<int>& shape, int velocity, int stepsPerNote);

// Short chord stabs from a 16-step pattern: the whole chord of the bar on
// every marked step ('X', 'x', 'o' as for drums).
void AddStabs(Part& part, Span span, const Progression& chords, int tonic, std::string_view pattern,
              int velocity);

// A bass line from a 16-step pattern on each bar's chord: 'x' the root, 'o'
// the root an octave up, '5' the fifth, any other character a rest.
void AddBassLine(Part& part, Span span, const Progression& chords, int tonic,
                 std::string_view pattern, int velocity);

// One note of a riff: its start and length in sixteenths from the riff's
// start, and its scale degree above the root of the chord under it.
struct RiffNote {
    int step = 0;
    int length = 0;
    int degree = 0;
};

// A riff of `bars` bars made up from the seed: a rhythm whose second bar
// often echoes the first, and a tune that moves mostly by step and lands on
// chord tones at the start of each bar.
std::vector<RiffNote> MakeRiff(SeededRandom& random, int bars);

// Plays `riff` again and again through `span`, each note following the chord
// of its bar, so the riff rises and falls with the chord changes.
void AddRiff(Part& part, Span span, const Progression& chords, int tonic,
             const std::vector<RiffNote>& riff, int riffBars, int velocity);

// Adds a written tune starting at `firstBar`. The text is a list of notes
// "NAME:LENGTH" with NAME a pitch such as C5, F#4 or Bb3 (or r for a rest) and
// LENGTH in sixteenths; "|" marks bar lines for the reader and is skipped.
void AddTune(Part& part, int firstBar, std::string_view tune, int transpose, int velocity);

// Makes the notes of `part` that start within `span` fade from their own
// loudness to `endPercent` of it.
void FadeOut(Part& part, Span span, int endPercent);

} // namespace corvennel::musicgen
