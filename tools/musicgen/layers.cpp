/*
 * Turns text patterns, chord progressions, riffs and written tunes into timed notes. The Add
 * functions step through a span or tune in sixteenths and append to the caller's part without
 * sorting it. Chords are looked up by song bar, not by place in the span, so layers given the same
 * progression agree in a bar. MakeRiff makes a riff that AddRiff then plays, and FadeOut rescales
 * notes already present, so it has to come after the calls that add them.
 */
#include "layers.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace corvennel::musicgen {

namespace {

// Velocity in 100 of a normal hit for the louder and softer pattern marks.
constexpr int kAccentPercent = 120;
constexpr int kSoftPercent = 60;
// Highest MIDI velocity.
constexpr int kMaxVelocity = 127;
// Ticks a note is cut short of its full length, so repeated notes stay apart.
constexpr int kGapTicks = 10;

// The step may run past the bar: Tick(6, 20) is 6 * 1920 + 20 * 120 = 13920, the same as Tick(7,
// 4). AddRoll, AddRiff and AddTune rely on this to count steps across bars.
int Tick(int bar, int step) {
    return bar * kTicksPerBar + step * kTicksPerStep;
}

// The floor is 1 because a MIDI note-on with velocity 0 counts as a note-off.
int ClampVelocity(int velocity) {
    return std::clamp(velocity, 1, kMaxVelocity);
}

// Only a rest gives 0, so callers can test for v > 0. At velocity 110, 'X' gives 132, clamped to
// 127, and 'o' gives 66.
int PatternVelocity(char mark, int velocity) {
    switch (mark) {
    case 'X': return ClampVelocity(velocity * kAccentPercent / 100);
    case 'x': return ClampVelocity(velocity);
    case 'o': return ClampVelocity(velocity * kSoftPercent / 100);
    default: return 0;
    }
}

// Index 3 is the root an octave up and 5 the fifth an octave up. The index must not be negative,
// or the remainder would point before the array.
int ChordTone(const std::array<int, 3>& keys, int index) {
    return keys[index % 3] + kOctave * (index / 3);
}

} // namespace

void AddDrumPattern(Part& part, Span span, int key, std::string_view pattern, int velocity) {
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        // A short pattern leaves the rest of the bar silent; marks past the 16th are ignored.
        for (int step = 0; step < kStepsPerBar && step < static_cast<int>(pattern.size()); ++step) {
            const int v = PatternVelocity(pattern[step], velocity);
            if (v > 0) {
                part.notes.push_back({Tick(bar, step), kTicksPerStep, key, v});
            }
        }
    }
}

void AddRoll(Part& part, Span span, int key) {
    const int steps = span.bars * kStepsPerBar;
    for (int step = 0; step < steps; ++step) {
        const bool secondHalf = step >= steps / 2;
        if (secondHalf || step % 2 == 0) {
            // Over two bars, step 0 gives 50, step 16 gives 85 and step 31 gives 117, so no clamp
            // is needed.
            const int v = 50 + 70 * step / steps;
            part.notes.push_back({Tick(span.firstBar, step), kTicksPerStep, key, v});
        }
    }
}

void AddHit(Part& part, int bar, int key, int velocity) {
    part.notes.push_back({Tick(bar, 0), kTicksPerBeat * 2, key, ClampVelocity(velocity)});
}

void AddPad(Part& part, Span span, const Progression& chords, int tonic, int velocity) {
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        const auto keys = ChordKeys(tonic, ChordAt(chords, bar));
        for (int i = 0; i <= 3; ++i) {
            part.notes.push_back({Tick(bar, 0), kTicksPerBar - kGapTicks, ChordTone(keys, i),
                                  ClampVelocity(velocity)});
        }
    }
}

void AddPadRhythm(Part& part, Span span, const Progression& chords, int tonic,
                  std::string_view rhythm, int velocity) {
    const int steps = std::min(kStepsPerBar, static_cast<int>(rhythm.size()));
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        const auto keys = ChordKeys(tonic, ChordAt(chords, bar));
        for (int step = 0; step < steps; ++step) {
            if (rhythm[step] != 'x') {
                continue;
            }
            int end = step + 1;
            // A hold stops at the bar's end, and a '-' with no strike before it is a rest. In
            // "..x-" the strike at step 2 ends at 4 and lasts 2 * 120 - 10 = 230 ticks.
            while (end < steps && rhythm[end] == '-') {
                ++end;
            }
            for (int i = 0; i <= 3; ++i) {
                part.notes.push_back({Tick(bar, step), (end - step) * kTicksPerStep - kGapTicks,
                                      ChordTone(keys, i), ClampVelocity(velocity)});
            }
        }
    }
}

void AddArpeggio(Part& part, Span span, const Progression& chords, int tonic,
                 const std::vector<int>& shape, int velocity, int stepsPerNote) {
    // Runs on across bars, so a six-tone shape at one step per note starts its second bar at
    // shape[16 % 6], the fifth entry. The shape must not be empty and stepsPerNote must be
    // positive.
    int index = 0;
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        const auto keys = ChordKeys(tonic, ChordAt(chords, bar));
        for (int step = 0; step < kStepsPerBar; step += stepsPerNote) {
            const int accent = step % 4 == 0 ? 12 : 0;
            part.notes.push_back({Tick(bar, step), stepsPerNote * kTicksPerStep - kGapTicks,
                                  ChordTone(keys, shape[index++ % shape.size()]),
                                  ClampVelocity(velocity + accent)});
        }
    }
}

void AddStabs(Part& part, Span span, const Progression& chords, int tonic, std::string_view pattern,
              int velocity) {
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        const auto keys = ChordKeys(tonic, ChordAt(chords, bar));
        for (int step = 0; step < kStepsPerBar && step < static_cast<int>(pattern.size()); ++step) {
            const int v = PatternVelocity(pattern[step], velocity);
            for (int i = 0; v > 0 && i < 3; ++i) {
                part.notes.push_back({Tick(bar, step), 2 * kTicksPerStep, keys[i], v});
            }
        }
    }
}

void AddBassLine(Part& part, Span span, const Progression& chords, int tonic,
                 std::string_view pattern, int velocity) {
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        const auto keys = ChordKeys(tonic, ChordAt(chords, bar));
        for (int step = 0; step < kStepsPerBar && step < static_cast<int>(pattern.size()); ++step) {
            int key = 0;
            switch (pattern[step]) {
            case 'x': key = keys[0]; break;
            case 'o': key = keys[0] + kOctave; break;
            case '5': key = keys[2]; break;
            default: continue;
            }
            part.notes.push_back(
                {Tick(bar, step), kTicksPerStep - kGapTicks, key, ClampVelocity(velocity)});
        }
    }
}

// The number and order of draws shape the result, so adding or dropping one changes the riff a
// seed gives.
std::vector<RiffNote> MakeRiff(SeededRandom& random, int bars) {
    // Note lengths in sixteenths, the short ones drawn more often.
    constexpr int kLengths[] = {2, 2, 2, 1, 1, 3, 4};
    std::vector<RiffNote> riff;
    std::vector<int> firstBarRhythm;
    int step = 0;
    while (step < kStepsPerBar) {
        // Cut to what is left of the bar, so the stored lengths add up to exactly 16; a 4 drawn at
        // step 14 becomes 2.
        const int length = std::min(kLengths[random.Below(7)], kStepsPerBar - step);
        firstBarRhythm.push_back(length);
        step += length;
    }
    int degree = 2 * random.Below(3);
    for (int bar = 0; bar < bars; ++bar) {
        const bool echo = bar % 2 == 1 && random.Chance(60);
        int at = 0;
        std::size_t i = 0;
        while (at < kStepsPerBar) {
            // An echo repeats the first bar's lengths only; degrees and rests are drawn anew. The
            // index stays in range because those lengths fill exactly one bar.
            int length = echo || bar == 0 ? firstBarRhythm[i++]
                                          : std::min(kLengths[random.Below(7)], kStepsPerBar - at);
            if (at == 0) {
                degree = 2 * random.Below(3); // a chord tone on the downbeat
            } else {
                constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2, 0, 3};
                degree = std::clamp(degree + kMoves[random.Below(8)], -2, 7);
            }
            // A rest still takes up its length and its move of the degree; the downbeat always
            // sounds.
            const bool rest = at != 0 && random.Chance(12);
            if (!rest) {
                riff.push_back({bar * kStepsPerBar + at, length, degree});
            }
            at += length;
        }
    }
    return riff;
}

void AddRiff(Part& part, Span span, const Progression& chords, int tonic,
             const std::vector<RiffNote>& riff, int riffBars, int velocity) {
    for (int start = span.firstBar; start < span.firstBar + span.bars; start += riffBars) {
        for (const RiffNote& note : riff) {
            const int bar = start + note.step / kStepsPerBar;
            // Cuts the last repeat at the span's end: a four-bar riff over six bars plays two bars
            // of its second pass. Stopping at the first late note needs the riff in step order, as
            // MakeRiff builds it.
            if (bar >= span.firstBar + span.bars) {
                break;
            }
            const Chord chord = ChordAt(chords, bar);
            const int accent = note.step % 4 == 0 ? 10 : 0;
            part.notes.push_back({Tick(start, note.step), note.length * kTicksPerStep - kGapTicks,
                                  ScaleKey(tonic, RootDegree(chord) + note.degree),
                                  ClampVelocity(velocity + accent)});
        }
    }
}

namespace {

// The MIDI key of a pitch name such as C5, F#4 or Bb3 (C4 is key 60).
int KeyOfName(std::string_view name) {
    // Semitones above C, where each octave number begins: Bb3 is 11 - 1 + 4 * 12 = 58.
    constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad pitch " + std::string(name));
    }
    int key = kLetterSemitones[name[0] - 'A'];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) {
        key += name[i] == '#' ? 1 : -1;
    }
    const int octave = std::stoi(std::string(name.substr(i)));
    return key + (octave + 1) * kOctave;
}

} // namespace

void AddTune(Part& part, int firstBar, std::string_view tune, int transpose, int velocity) {
    int step = 0;
    std::size_t at = 0;
    while (at < tune.size()) {
        // After the last token find gives npos, so the minimum takes the text's end and the loop
        // then stops.
        const std::size_t end = std::min(tune.find(' ', at), tune.size());
        const std::string_view token = tune.substr(at, end - at);
        at = end + 1;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            continue; // a bar line or a blank
        }
        const int length = std::stoi(std::string(token.substr(colon + 1)));
        const std::string_view name = token.substr(0, colon);
        if (name != "r") {
            const int accent = step % 4 == 0 ? 8 : 0;
            part.notes.push_back({Tick(firstBar, step), length * kTicksPerStep - kGapTicks,
                                  KeyOfName(name) + transpose, ClampVelocity(velocity + accent)});
        }
        // Rests move time on too. Bar lines are not checked, so the lengths themselves must add up
        // to 16 a bar.
        step += length;
    }
}

void FadeOut(Part& part, Span span, int endPercent) {
    const int first = Tick(span.firstBar, 0);
    const int last = Tick(span.firstBar + span.bars, 0);
    for (Note& note : part.notes) {
        if (note.tick >= first && note.tick < last) {
            // Fading to 20 over two bars, a note 1920 ticks into 3840 gets 100 - 80 * 1920 / 3840
            // = 60. An empty span matches no note, so the divisor is never zero here.
            const int percent = 100 - (100 - endPercent) * (note.tick - first) / (last - first);
            note.velocity = ClampVelocity(note.velocity * percent / 100);
        }
    }
}

} // namespace corvennel::musicgen
