#include "trance_track.h"

#include "common/seeded_random.h"
#include "drum_keys.h"
#include "layers.h"

namespace corvennel::musicgen {

namespace {

// The sections of a level track, in bars.
constexpr Span kIntro{0, 8};
constexpr Span kBuild{8, 8};
constexpr Span kDrop{16, 16};
constexpr Span kBreakdown{32, 8};
constexpr Span kBuildAgain{40, 8};
constexpr Span kDropAgain{48, 16};
constexpr Span kOutro{64, 8};
constexpr int kBars = 72;
// Bars in one riff: one pass through a four-chord progression.
constexpr int kRiffBars = 4;
// Loudness the outro fades to, in 100 of the full.
constexpr int kOutroEndPercent = 25;

// Lowest tonic of the pads and of the arpeggio and lead, as MIDI keys (C3, C4).
constexpr int kPadTonic = 48;
constexpr int kMelodyTonic = 60;

// The style's tonic moved into the octave that starts at `lowest`.
int Register(const TranceStyle& style, int lowest) {
    return lowest + (style.tonic - lowest % kOctave + kOctave) % kOctave;
}

// Span helpers: the first or second half of a span.
constexpr Span FirstHalf(Span s) {
    return {s.firstBar, s.bars / 2};
}
constexpr Span SecondHalf(Span s) {
    return {s.firstBar + s.bars / 2, s.bars - s.bars / 2};
}
constexpr Span LastBars(Span s, int bars) {
    return {s.firstBar + s.bars - bars, bars};
}

// Four on the floor, with a fill of snare sixteenths at the end of every
// eighth bar so the drops do not loop one bar.
void AddDropDrums(Part& drums, Span span, const TranceStyle& style) {
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        const Span one{bar, 1};
        const bool fill = (bar - span.firstBar) % 8 == 7;
        AddDrumPattern(drums, one, kKick, fill ? "x...x...x...x.x." : "x...x...x...x...", 110);
        AddDrumPattern(drums, one, kClap, "....x.......x...", 95);
        AddDrumPattern(drums, one, kClosedHat, style.hatPattern, 70);
        AddDrumPattern(drums, one, kOpenHat, "..x...x...x...x.", 65);
        if (fill) {
            AddDrumPattern(drums, one, kSnare, "............oxxX", 90);
        }
    }
    AddHit(drums, span.firstBar, kCrash, 105);
    AddHit(drums, span.firstBar + span.bars / 2, kCrash, 90);
}

Part MakeDrums(const TranceStyle& style) {
    Part drums{"Drums", kDrumChannel, 0, 120, 64, 30, {}};
    AddDrumPattern(drums, kIntro, kClosedHat, "..x...x...x...x.", 60);
    AddDrumPattern(drums, SecondHalf(kIntro), kKick, "x...x...x...x...", 100);
    AddDrumPattern(drums, kBuild, kKick, "x...x...x...x...", 105);
    AddDrumPattern(drums, kBuild, kClosedHat, "o.x.o.x.o.x.o.x.", 65);
    AddDrumPattern(drums, SecondHalf(kBuild), kClap, "....x.......x...", 85);
    AddRoll(drums, LastBars(kBuild, 2), kSnare);
    AddDropDrums(drums, kDrop, style);
    AddDrumPattern(drums, SecondHalf(kBreakdown), kRide, "x.o.x.o.x.o.x.o.", 45);
    AddDrumPattern(drums, SecondHalf(kBuildAgain), kKick, "x...x...x...x...", 105);
    AddDrumPattern(drums, kBuildAgain, kClosedHat, "..x...x...x...x.", 65);
    AddRoll(drums, LastBars(kBuildAgain, 4), kSnare);
    AddDropDrums(drums, kDropAgain, style);
    AddDrumPattern(drums, kOutro, kKick, "x...x...x...x...", 100);
    AddDrumPattern(drums, FirstHalf(kOutro), kClosedHat, style.hatPattern, 60);
    AddDrumPattern(drums, FirstHalf(kOutro), kClap, "....x.......x...", 80);
    AddHit(drums, kOutro.firstBar, kCrash, 95);
    return drums;
}

Part MakeBass(const TranceStyle& style) {
    Part bass{"Bass", 1, style.bassProgram, 115, 64, 20, {}};
    const auto& chords = style.mainChords;
    AddBassLine(bass, kBuild, chords, style.tonic, "..x...x...x...x.", 95);
    AddBassLine(bass, kDrop, chords, style.tonic, style.bassPattern, 100);
    AddBassLine(bass, SecondHalf(kBuildAgain), chords, style.tonic, "..x...x...x...x.", 95);
    AddBassLine(bass, kDropAgain, chords, style.tonic, style.bassPattern, 100);
    AddBassLine(bass, FirstHalf(kOutro), chords, style.tonic, "..x...x...x...x.", 90);
    return bass;
}

Part MakePad(const TranceStyle& style) {
    Part pad{"Pad", 2, style.padProgram, 100, 50, 80, {}};
    const int tonic = Register(style, kPadTonic);
    AddPad(pad, kIntro, style.mainChords, tonic, 70);
    AddPad(pad, kBuild, style.mainChords, tonic, 70);
    AddPad(pad, kDrop, style.mainChords, tonic, 60);
    AddPad(pad, kBreakdown, style.breakChords, tonic, 85);
    AddPad(pad, kBuildAgain, style.mainChords, tonic, 75);
    AddPad(pad, kDropAgain, style.mainChords, tonic, 60);
    AddPad(pad, kOutro, style.mainChords, tonic, 70);
    return pad;
}

Part MakeArpeggio(const TranceStyle& style) {
    Part arp{"Arpeggio", 3, style.arpProgram, 95, 84, 60, {}};
    const int tonic = Register(style, kMelodyTonic);
    const auto& chords = style.mainChords;
    AddArpeggio(arp, SecondHalf(kIntro), chords, tonic, style.arpShape, 55, 2);
    AddArpeggio(arp, kBuild, chords, tonic, style.arpShape, 70, 1);
    AddArpeggio(arp, kDrop, chords, tonic, style.arpShape, 75, 1);
    AddArpeggio(arp, kBreakdown, style.breakChords, tonic, style.arpShape, 60, 2);
    AddArpeggio(arp, kBuildAgain, chords, tonic, style.arpShape, 70, 1);
    AddArpeggio(arp, kDropAgain, chords, tonic, style.arpShapeLater, 80, 1);
    AddArpeggio(arp, FirstHalf(kOutro), chords, tonic, style.arpShapeLater, 65, 2);
    return arp;
}

Part MakeLead(const TranceStyle& style) {
    Part lead{"Lead", 4, style.leadProgram, 110, 44, 70, {}};
    SeededRandom random(style.seed);
    const auto riff = MakeRiff(random, kRiffBars);
    const auto answer = MakeRiff(random, kRiffBars);
    const int tonic = Register(style, kMelodyTonic);
    const auto& chords = style.mainChords;
    AddRiff(lead, SecondHalf(kDrop), chords, tonic, riff, kRiffBars, 90);
    AddRiff(lead, FirstHalf(kDrop), chords, tonic, riff, kRiffBars, 80);
    AddRiff(lead, SecondHalf(kBreakdown), style.breakChords, tonic, riff, kRiffBars, 60);
    AddRiff(lead, FirstHalf(kDropAgain), chords, tonic, answer, kRiffBars, 90);
    AddRiff(lead, SecondHalf(kDropAgain), chords, tonic + kOctave, riff, kRiffBars, 85);
    return lead;
}

} // namespace

Song ComposeTrance(const TranceStyle& style) {
    Song song{style.title, style.beatsPerMinute, kBars, {}};
    song.parts = {MakeDrums(style), MakeBass(style), MakePad(style), MakeArpeggio(style),
                  MakeLead(style)};
    for (Part& part : song.parts) {
        FadeOut(part, kOutro, kOutroEndPercent);
    }
    return song;
}

} // namespace corvennel::musicgen
