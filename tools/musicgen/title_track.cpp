/*
 * Composes the title song from eight parts laid over one shared table of sections. Each Make
 * function fills one part by calling the layer functions for the sections in which it plays, and
 * ComposeTitle gathers the parts into a song. The sections, chord progressions and tunes are
 * shared between parts, so a change to one of them has to suit each part that uses it.
 */
#include "title_track.h"

#include "drum_keys.h"
#include "gm_programs.h"
#include "harmony.h"
#include "layers.h"

namespace corvennel::musicgen {

namespace {

constexpr int kBeatsPerMinute = 120;
// D in the bass register; the chords are built on the D minor scale.
constexpr int kTonic = 38;
// Has to match the end of the coda, 56 + 4. WriteSong ends the file one bar later and fails if a
// note lasts beyond that.
constexpr int kBars = 60;

// The sections, in bars.
constexpr Span kIntro{0, 8};
// Eight bars, as long as kThemeTune with its 8 * 16 = 128 steps. AddTune takes no span, so nothing
// would cut the tune off in a shorter section.
constexpr Span kTheme{8, 8};
constexpr Span kThemeHigh{16, 8};
constexpr Span kBridge{24, 8};
constexpr Span kBreakdown{32, 8};
constexpr Span kThemeAgain{40, 8};
constexpr Span kThemeFinal{48, 8};
constexpr Span kCoda{56, 4};

// Dm C Bb A | Dm Am Gm Dm.
const Progression kThemeChords = {{0}, {6}, {5}, {4, true}, {0}, {4}, {3}, {0}};
// Bb F C Dm.
const Progression kBridgeChords = {{5}, {2}, {6}, {0}};
// One chord, D minor, under the whole coda.
const Progression kCodaChords = {{0}};

// The theme: eight bars, lengths in sixteenths.
constexpr const char* kThemeTune = "D5:4 A4:2 D5:2 F5:4 E5:2 D5:2 | C5:6 D5:2 A4:8 | "
                                   "Bb4:4 C5:2 D5:2 F5:4 G5:2 F5:2 | E5:6 C#5:2 A4:8 | "
                                   "D5:4 A4:2 D5:2 F5:4 A5:2 G5:2 | F5:6 E5:2 C5:8 | "
                                   "D5:4 Bb4:2 D5:2 G5:4 F5:2 E5:2 | D5:16";
// The bridge: twice four bars, the second time reaching up at the end.
constexpr const char* kBridgeTune = "F5:8 E5:4 D5:4 | C5:12 A4:4 | Bb4:4 C5:4 E5:4 G5:4 | "
                                    "A5:8 F5:4 D5:4 | F5:8 E5:4 D5:4 | C5:12 A4:4 | "
                                    "Bb4:4 C5:4 E5:4 G5:4 | A5:16";

// General MIDI programs, 0-based.
constexpr int kSynthBrass = 62;
constexpr int kStrings = 48;
constexpr int kCelesta = 8;
constexpr int kSynthBass = 38;
constexpr int kTimpani = 47;

// The full version adds a kick and fills the hi-hat's eighths with soft sixteenths, at 65 * 60 /
// 100 = 39. The crash sounds once, on the section's first beat.
void AddThemeDrums(Part& drums, Span span, bool full) {
    AddDrumPattern(drums, span, kKick, full ? "x.....x.x...x..." : "x.......x.x.....", 105);
    AddDrumPattern(drums, span, kSnare, "....x.......x...", 95);
    AddDrumPattern(drums, span, kClosedHat, full ? "xoxoxoxoxoxoxoxo" : "x.x.x.x.x.x.x.x.", 65);
    AddHit(drums, span.firstBar, kCrash, 100);
}

Part MakeDrums() {
    Part drums{"Drums", kDrumChannel, 0, 105, 64, 35, {}};
    AddDrumPattern(drums, kIntro, kLowTom, "x.....x.....x...", 80);
    // The intro's last two bars, written as plain numbers, so they must be moved by hand if the
    // sections move.
    AddRoll(drums, {6, 2}, kSnare);
    AddThemeDrums(drums, kTheme, false);
    AddThemeDrums(drums, kThemeHigh, true);
    AddDrumPattern(drums, kBridge, kKick, "x.......x.......", 100);
    AddDrumPattern(drums, kBridge, kRide, "x.x.x.x.x.x.x.x.", 60);
    AddDrumPattern(drums, kBridge, kSnare, "....x.......x...", 85);
    // Ends at bar 40, where the theme returns; before this roll the breakdown has no drums.
    AddRoll(drums, {38, 2}, kSnare);
    AddThemeDrums(drums, kThemeAgain, true);
    AddThemeDrums(drums, kThemeFinal, true);
    // One bar only, or the figure would repeat through the coda. Brass and bass strike the same
    // steps, 0, 3, 6 and 10, so the three patterns should change together.
    AddDrumPattern(drums, {kCoda.firstBar, 1}, kKick, "x..x..x...x.....", 110);
    AddHit(drums, kCoda.firstBar, kCrash, 110);
    return drums;
}

Part MakeLead() {
    Part lead{"Lead", 0, kSquareLead, 100, 64, 50, {}};
    AddTune(lead, kTheme.firstBar, kThemeTune, 0, 95);
    // While the lead plays an octave up, the brass has the same tune at its written pitch.
    AddTune(lead, kThemeHigh.firstBar, kThemeTune, kOctave, 90);
    AddTune(lead, kBridge.firstBar, kBridgeTune, 0, 90);
    AddTune(lead, kThemeAgain.firstBar, kThemeTune, 0, 100);
    AddTune(lead, kThemeFinal.firstBar, kThemeTune, kOctave, 95);
    return lead;
}

Part MakeBrass() {
    Part brass{"Brass", 1, kSynthBrass, 95, 80, 60, {}};
    const int tonic = kTonic + 2 * kOctave;
    AddStabs(brass, kIntro, kThemeChords, tonic, "X.....x.........", 90);
    AddTune(brass, kThemeHigh.firstBar, kThemeTune, 0, 80);
    AddStabs(brass, kThemeAgain, kThemeChords, tonic, "x.....x...x.....", 75);
    AddTune(brass, kThemeFinal.firstBar, kThemeTune, 0, 85);
    AddStabs(brass, {kCoda.firstBar, 1}, kCodaChords, tonic, "X..X..X...X.....", 110);
    // Holds the chord through bars 57 to 59, once the stabs of bar 56 are over.
    AddPad(brass, {kCoda.firstBar + 1, 3}, kCodaChords, tonic, 90);
    return brass;
}

Part MakeStrings() {
    Part strings{"Pad", 2, kStrings, 75, 40, 90, {}};
    const int tonic = kTonic + 2 * kOctave;
    // These sections share chords and velocity; the calls below fill in the others, so the pad
    // sounds in each bar of the song exactly once.
    for (const Span span : {kIntro, kTheme, kThemeHigh, kThemeAgain, kThemeFinal}) {
        AddPad(strings, span, kThemeChords, tonic, 70);
    }
    AddPad(strings, kBridge, kBridgeChords, tonic, 75);
    AddPad(strings, kBreakdown, kThemeChords, tonic, 55);
    AddPad(strings, kCoda, kCodaChords, tonic, 85);
    return strings;
}

Part MakeBass() {
    Part bass{"Bass", 3, kSynthBass, 105, 64, 20, {}};
    AddBassLine(bass, kTheme, kThemeChords, kTonic, "x.......x.x.....", 100);
    AddBassLine(bass, kThemeHigh, kThemeChords, kTonic, "x.x.x.x.o.x.x.x.", 100);
    AddBassLine(bass, kBridge, kBridgeChords, kTonic, "x..x..x...x..x..", 95);
    AddBassLine(bass, kThemeAgain, kThemeChords, kTonic, "x.x.x.x.o.x.x.x.", 100);
    // The octave falls on the last sixteenth of each beat.
    AddBassLine(bass, kThemeFinal, kThemeChords, kTonic, "x.xox.xox.xox.xo", 100);
    AddBassLine(bass, {kCoda.firstBar, 1}, kCodaChords, kTonic, "x..x..x...x.....", 110);
    return bass;
}

Part MakeArpeggio() {
    Part arp{"Arpeggio", 4, kSawLead, 70, 90, 70, {}};
    const int tonic = kTonic + 3 * kOctave;
    // Six tones against eight or sixteen notes a bar, so the figure shifts from bar to bar and
    // lines up again after three. The eight-tone shapes below would repeat evenly.
    const std::vector<int> shape = {0, 1, 2, 3, 2, 1};
    AddArpeggio(arp, {4, 4}, kThemeChords, tonic, shape, 55, 2);
    AddArpeggio(arp, kThemeHigh, kThemeChords, tonic, shape, 60, 1);
    AddArpeggio(arp, kBridge, kBridgeChords, tonic, {0, 2, 4, 5, 4, 2}, 60, 1);
    AddArpeggio(arp, kBreakdown, kThemeChords, tonic, shape, 50, 2);
    AddArpeggio(arp, kThemeFinal, kThemeChords, tonic, {0, 1, 2, 3, 4, 5, 4, 3}, 60, 1);
    return arp;
}

Part MakeCelesta() {
    Part celesta{"Celesta", 5, kCelesta, 100, 70, 90, {}};
    AddTune(celesta, kBreakdown.firstBar, kThemeTune, kOctave, 90);
    return celesta;
}

Part MakeTimpani() {
    Part timpani{"Timpani", 6, kTimpani, 100, 64, 50, {}};
    // Strikes at bars 0, 2, 4 and 6.
    for (int bar = kIntro.firstBar; bar < kIntro.firstBar + kIntro.bars; bar += 2) {
        AddHit(timpani, bar, kTonic + kOctave, 100);
    }
    AddHit(timpani, kCoda.firstBar, kTonic + kOctave, 120);
    return timpani;
}

} // namespace

Song ComposeTitle() {
    // Expression 113 (about -2 dB) sets the title as loud as the level tracks.
    Song song{"Corvennel", kBeatsPerMinute, kBars, {}, 113};
    // Tracks are written in this order. Each part needs its own channel, since program, volume and
    // pan are set per channel and would otherwise overwrite each other.
    song.parts = {MakeLead(),     MakeBrass(),   MakeStrings(), MakeBass(),
                  MakeArpeggio(), MakeCelesta(), MakeTimpani(), MakeDrums()};
    return song;
}

} // namespace corvennel::musicgen
