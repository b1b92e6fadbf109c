#pragma once

#include <array>
#include <vector>

namespace corvennel::musicgen {

// Semitones of the natural minor scale above its tonic.
inline constexpr std::array<int, 7> kMinorScale = {0, 2, 3, 5, 7, 8, 10};
// Scale degrees in an octave.
inline constexpr int kScaleDegrees = 7;
// Semitones in an octave.
inline constexpr int kOctave = 12;

// A triad built on a degree of the minor scale (0 is the tonic). With
// `raisedThird` its third is a semitone higher, which makes the fifth
// degree's chord major, as in the harmonic minor.
struct Chord {
    int degree = 0;
    bool raisedThird = false;
};

// One chord per bar, repeating.
using Progression = std::vector<Chord>;

// The MIDI key of scale degree `degree` (any whole number; 7 is the tonic an
// octave up) in the minor key whose tonic is the MIDI key `tonic`.
int ScaleKey(int tonic, int degree);

// The scale degree of the chord's root, taken within a fourth of the tonic
// (the upper degrees an octave down), so chords move by small steps.
int RootDegree(Chord chord);

// The chord's root, third and fifth as MIDI keys, the root on RootDegree.
std::array<int, 3> ChordKeys(int tonic, Chord chord);

// The chord for bar `bar` of a progression that repeats.
Chord ChordAt(const Progression& progression, int bar);

} // namespace corvennel::musicgen
