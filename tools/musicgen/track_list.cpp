/*
 * Builds the list of music files that the program writes: the title track and four trance tracks.
 * Each trance track is described by a function that returns only data, such as chords, programs,
 * step patterns and sections, and ShippedTracks hands these styles to ComposeTrance. The values in
 * a style are given by position, so their order has to follow TranceStyle.
 */
#include "track_list.h"

#include "drum_keys.h"
#include "gm_programs.h"
#include "title_track.h"
#include "trance_track.h"

namespace corvennel::musicgen {

namespace {

// General MIDI programs, 0-based.
constexpr int kCharangLead = 84;
constexpr int kBassAndLead = 87;
constexpr int kNewAgePad = 88;
constexpr int kWarmPad = 89;
constexpr int kPolySynthPad = 90;
constexpr int kSweepPad = 95;
constexpr int kCrystal = 98;
constexpr int kSynthBass1 = 38;
constexpr int kSynthBass2 = 39;

// Scale-degree chords of the minor key.
constexpr Chord kI{0};
// Degrees count from 0, one less than the numeral: III is degree 2 and VII is degree 6.
constexpr Chord kIII{2};
constexpr Chord kIv{3};
// Lacks the second value, true, that the title track gives its A major chord, so this is the minor
// chord on the fifth degree.
constexpr Chord kV{4};
constexpr Chord kVI{5};
constexpr Chord kVII{6};

using K = SectionKind;

// Classic trance: four on the floor under a held pad, long build-ups.
TranceStyle CorridorRun() {
    // The kick falls on steps 0, 4, 8 and 12, the very steps that ".xxx.xxx.xxx.xxx" leaves empty,
    // so the two interlock. The open hat takes the steps halfway between kicks, and the last drum
    // pattern is silent until the final beat, then grows from 'o' to 'X'.
    return {"Corridor Run",
            0x7C0A11,
            138,
            45,
            {kI, kVI, kIII, kVII},
            {kVI, kVII, kI, kI},
            kSawLead,
            kSquareLead,
            kWarmPad,
            kSynthBass1,
            {0, 1, 2, 3, 2, 1},
            {0, 2, 4, 5, 4, 2, 3, 1},
            ".xxx.xxx.xxx.xxx",
            "x---------------",
            {{kKick, "x...x...x...x...", 110},
             {kClap, "....x.......x...", 95},
             {{kClosedHat, "oxoxoxoxoxoxoxXx", 70}, {kOpenHat, "..x...x...x...x.", 65}},
             {{kRide, "x.x.x.x.x.x.x.x.", 55}},
             "............oxxX"},
            {{K::Intro, 8},
             {K::Build, 8},
             {K::Drop, 16},
             {K::Breakdown, 8},
             {K::Build, 8},
             {K::Drop, 16},
             {K::Groove, 8},
             {K::Breakdown, 8},
             {K::Build, 4},
             {K::Drop, 16},
             {K::Outro, 8}},
            127};
}

// Breakbeat: a broken kick and a snare backbeat under offbeat pad chords.
TranceStyle NeonWalls() {
    // The kick falls on steps 0, 6, 10 and 13, so only the first lands on a beat, while the snare
    // keeps steps 4 and 12. In "..x-..x-..x-..x-" each chord starts halfway through a beat and is
    // held to its end.
    return {"Neon Walls",
            0x3E51C2,
            128,
            40,
            {kI, kIv, kVI, kV},
            {kIv, kV, kI, kVI},
            kSquareLead,
            kCrystal,
            kSweepPad,
            kSynthBass2,
            {0, 2, 1, 3, 2, 4, 3, 5},
            {5, 4, 3, 2, 1, 0, 1, 2},
            "x.ox..xo..ox..xo",
            "..x-..x-..x-..x-",
            {{kKick, "x.....x...x..x..", 110},
             {kSnare, "....x.......x...", 100},
             {{kClosedHat, "x.x.x.x.x.xox.x.", 70}, {kShaker, "oxoooxoooxoooxoo", 60}},
             {{kOpenHat, "..............x.", 60}, {kRimShot, ".......o..o.....", 70}},
             "........o.x.xxxX"},
            {{K::Intro, 4},
             {K::Groove, 8},
             {K::Drop, 16},
             {K::Breakdown, 8},
             {K::Drop, 16},
             {K::Groove, 16},
             {K::Build, 4},
             {K::Drop, 16},
             {K::Breakdown, 8},
             {K::Outro, 8}},
            127};
}

// Half-time electro: the snare on the third beat, pad chords on the half bar.
TranceStyle DeepCircuit() {
    // Snare and clap meet on step 8, the third beat, and the kick plays only steps 0 and 10, which
    // gives the half-time feel. The pattern "..x5..xo..x5..xo" leaves the first half of each beat
    // empty.
    return {"Deep Circuit",
            0x51DD03,
            124,
            38,
            {kI, kVII, kVI, kVII},
            {kIII, kVII, kI, kVI},
            kBassAndLead,
            kSawLead,
            kNewAgePad,
            kSynthBass1,
            {0, 3, 1, 4, 2, 5, 3, 4},
            {0, 1, 2, 0, 1, 2, 3, 4},
            "..x5..xo..x5..xo",
            "x-------x-------",
            {{kKick, "x.........x.....", 115},
             {kSnare, "........x.......", 100},
             {{kClosedHat, "xoxoxoxoxoxoxoxo", 60}},
             {{kLowTom, "......x......x..", 75}, {kClap, "........x.......", 70}},
             "............xxXX"},
            {{K::Intro, 8},
             {K::Breakdown, 8},
             {K::Build, 8},
             {K::Drop, 16},
             {K::Groove, 8},
             {K::Drop, 16},
             {K::Breakdown, 16},
             {K::Build, 8},
             {K::Drop, 16},
             {K::Outro, 8}},
            127};
}

// Tribal drive: toms, tambourine and ride bell round a skipping kick, the pad
// in dotted beats.
TranceStyle LastLight() {
    // The strikes in "x-----x-----x---" last 6, 6 and 4 steps, filling the 16 of a bar.
    // "xxoxxxoxxxoxxxox" has no rests, with its 'o' marks halfway through each beat. The last drum
    // pattern starts at step 8, so it fills half a bar.
    return {"Last Light",
            0x9A7E40,
            140,
            42,
            {kVI, kIII, kVII, kI},
            {kI, kVI, kIII, kVII},
            kCharangLead,
            kSawLead,
            kPolySynthPad,
            kSynthBass2,
            {0, 1, 2, 3, 4, 5},
            {3, 2, 1, 0, 1, 2, 3, 5},
            "xxoxxxoxxxoxxxox",
            "x-----x-----x---",
            {{kKick, "x..x..x...x.x...", 110},
             {kClap, "....x.......x...", 90},
             {{kRideBell, "x.x.x.x.x.x.x.x.", 60}, {kTambourine, "oxoxoxoxoxoxoxox", 55}},
             {{kLowTom, "..o...o..o...o..", 80}, {kHighTom, ".......o......x.", 75}},
             "........oxoxxxXX"},
            {{K::Intro, 8},
             {K::Build, 8},
             {K::Groove, 8},
             {K::Drop, 16},
             {K::Breakdown, 8},
             {K::Groove, 8},
             {K::Drop, 16},
             {K::Build, 8},
             {K::Drop, 16},
             {K::Outro, 16}},
            120};
}

} // namespace

// The title comes first, then the styles in array order. The program writes the files in this
// order and stops at the first failure.
std::vector<Track> ShippedTracks() {
    std::vector<Track> tracks{{"blast.mid", ComposeTitle()}};
    // The position here becomes the number in the file name: CorridorRun gives trance0.mid and
    // LastLight trance3.mid. Add new styles at the end, or existing files will change their music.
    const TranceStyle styles[] = {CorridorRun(), NeonWalls(), DeepCircuit(), LastLight()};
    for (std::size_t i = 0; i < std::size(styles); ++i) {
        tracks.push_back({"trance" + std::to_string(i) + ".mid", ComposeTrance(styles[i])});
    }
    return tracks;
}

} // namespace corvennel::musicgen
