#pragma once

#include "harmony.h"
#include "song.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvennel::musicgen {

// What sets one level track apart from the others: its tempo, key, chords,
// sounds (General MIDI programs, 0-based) and patterns. The seed makes its riffs.
struct TranceStyle {
    std::string title;
    std::uint64_t seed = 1;
    int beatsPerMinute = 135;
    int tonic = 33;          // MIDI key of the key's tonic in the bass register
    Progression mainChords;  // under the build-ups and drops
    Progression breakChords; // under the breakdown
    int leadProgram = 81;
    int arpProgram = 81;
    int padProgram = 89;
    int bassProgram = 38;
    std::vector<int> arpShape;      // first half of the track
    std::vector<int> arpShapeLater; // second drop
    std::string bassPattern;        // 16 steps, see AddBassLine
    std::string hatPattern;         // 16 steps of the closed hi-hat in the drops
};

// A level track of 72 bars: intro, build-up, drop, breakdown, second build-up,
// second drop with new riff and arpeggio, and an outro that fades.
Song ComposeTrance(const TranceStyle& style);

} // namespace corvennel::musicgen
