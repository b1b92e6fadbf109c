#pragma once

#include <string>
#include <vector>

namespace corvennel::musicgen {

// MIDI ticks in one quarter-note beat.
inline constexpr int kTicksPerBeat = 480;
// Beats in one bar; every track is in 4/4.
inline constexpr int kBeatsPerBar = 4;
// MIDI ticks in one bar.
inline constexpr int kTicksPerBar = kTicksPerBeat * kBeatsPerBar;
// MIDI ticks in one sixteenth note, the finest step the tracks use.
inline constexpr int kTicksPerStep = kTicksPerBeat / 4;
// Sixteenth-note steps in one bar.
inline constexpr int kStepsPerBar = kTicksPerBar / kTicksPerStep;
// The General MIDI percussion channel, counted from 0 (channel 10 as players count).
inline constexpr int kDrumChannel = 9;

// One note: when it starts and how long it lasts in ticks, its MIDI key and
// its velocity (1..127).
struct Note {
    int tick = 0;
    int length = 0;
    int key = 60;
    int velocity = 100;
};

// One instrument's line, played on one MIDI channel with one General MIDI
// program (0-based), at a channel volume, pan and reverb send (0..127).
struct Part {
    std::string name;
    int channel = 0;
    int program = 0;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<Note> notes;
};

// A whole track: its title, tempo, length in bars and its parts. Its
// expression (MIDI controller 11, 0..127, the same on every part) sets the
// loudness of the whole track without changing the balance of its parts.
struct Song {
    std::string title;
    int beatsPerMinute = 120;
    int bars = 0;
    std::vector<Part> parts;
    int expression = 127;
};

} // namespace corvennel::musicgen
