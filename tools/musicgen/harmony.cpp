/*
 * Turns scale degrees and chords into MIDI keys; chord tones are found by stepping along the scale
 * from the root through ScaleKey.
 */
#include "harmony.h"

namespace corvennel::musicgen {

int ScaleKey(int tonic, int degree) {
    int octave = degree / kScaleDegrees;
    int step = degree % kScaleDegrees;
    // Division rounds toward zero, so negative degrees need a shift: degree -1 becomes step 6 an
    // octave down, which is tonic - 12 + 10.
    if (step < 0) {
        step += kScaleDegrees;
        --octave;
    }
    return tonic + octave * kOctave + kMinorScale[step];
}

int RootDegree(Chord chord) {
    // Degree 3 (a fourth up) is the highest root kept; 4 and up drop an octave.
    constexpr int kHighestRoot = 3;
    return chord.degree > kHighestRoot ? chord.degree - kScaleDegrees : chord.degree;
}

std::array<int, 3> ChordKeys(int tonic, Chord chord) {
    const int root = RootDegree(chord);
    // With tonic 57, degree 4 has its root at -3, key 52; the third is degree -1, key 55 or 56
    // when raised, and the fifth is degree 1, key 59.
    const int third = ScaleKey(tonic, root + 2) + (chord.raisedThird ? 1 : 0);
    return {ScaleKey(tonic, root), third, ScaleKey(tonic, root + 4)};
}

// Needs a progression with at least one chord, since the remainder is taken by its size, and a bar
// that is not negative.
Chord ChordAt(const Progression& progression, int bar) {
    return progression[static_cast<std::size_t>(bar) % progression.size()];
}

} // namespace corvennel::musicgen
