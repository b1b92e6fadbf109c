/*
 * Shifts lead notes that lie a semitone from a pad note sounding at the same time. For each lead
 * note it gathers the overlapping pad keys, then tries keys at growing distances until one is in
 * the scale and clashes with none of them. Only the key changes; the note's tick and length stay.
 */
#include "consonance.h"

#include "harmony.h"

#include <algorithm>
#include <vector>

namespace corvennel::musicgen {

namespace {

// Farthest a clashing lead note moves, in semitones; a fourth is always enough
// to leave a chord's semitone neighbours behind.
constexpr int kLargestMove = 5;

bool InMinorScale(int key, int tonic) {
    // Adding an octave before the second remainder keeps the step from being negative: key 55 over
    // tonic 57 gives -2, then 10, which is in the scale.
    const int step = ((key - tonic) % kOctave + kOctave) % kOctave;
    return std::find(kMinorScale.begin(), kMinorScale.end(), step) != kMinorScale.end();
}

std::vector<int> PadKeysUnder(const Note& note, const Part& pad) {
    std::vector<int> keys;
    for (const Note& other : pad.notes) {
        // Both comparisons are strict, so a pad note that ends on the tick where the lead note
        // starts does not overlap it.
        if (other.tick < note.tick + note.length && note.tick < other.tick + other.length) {
            keys.push_back(other.key);
        }
    }
    return keys;
}

bool ClashesWithAny(int key, const std::vector<int>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [key](int other) { return SemitoneApart(key, other); });
}

} // namespace

bool SemitoneApart(int a, int b) {
    const int distance = ((a - b) % kOctave + kOctave) % kOctave;
    // The order of the keys decides between 1 and 11, and both count: 60 against 71 gives 1, 71
    // against 60 gives 11.
    return distance == 1 || distance == kOctave - 1;
}

void AvoidSemitoneClashes(Part& lead, const Part& pad, int tonic) {
    for (Note& note : lead.notes) {
        const std::vector<int> under = PadKeysUnder(note, pad);
        if (!ClashesWithAny(note.key, under)) {
            continue;
        }
        // When no key within reach fits, the note keeps its clashing key.
        for (int move = 1; move <= kLargestMove; ++move) {
            const int lower = note.key - move, upper = note.key + move;
            if (InMinorScale(lower, tonic) && !ClashesWithAny(lower, under)) {
                note.key = lower;
                break;
            }
            if (InMinorScale(upper, tonic) && !ClashesWithAny(upper, under)) {
                note.key = upper;
                break;
            }
        }
    }
}

} // namespace corvennel::musicgen
