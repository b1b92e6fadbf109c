#include "harmony.h"

namespace corvennel::musicgen {

int ScaleKey(int tonic, int degree) {
    int octave = degree / kScaleDegrees;
    int step = degree % kScaleDegrees;
    if (step < 0) {
        step += kScaleDegrees;
        --octave;
    }
    return tonic + octave * kOctave + kMinorScale[step];
}

std::array<int, 3> ChordKeys(int tonic, Chord chord) {
    const int third = ScaleKey(tonic, chord.degree + 2) + (chord.raisedThird ? 1 : 0);
    return {ScaleKey(tonic, chord.degree), third, ScaleKey(tonic, chord.degree + 4)};
}

Chord ChordAt(const Progression& progression, int bar) {
    return progression[static_cast<std::size_t>(bar) % progression.size()];
}

} // namespace corvennel::musicgen
