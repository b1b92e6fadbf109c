#include "track_list.h"

#include "title_track.h"
#include "trance_track.h"

namespace corvennel::musicgen {

namespace {

// General MIDI programs, 0-based.
constexpr int kSquareLead = 80;
constexpr int kSawLead = 81;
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
constexpr Chord kIII{2};
constexpr Chord kIv{3};
constexpr Chord kV{4};
constexpr Chord kVI{5};
constexpr Chord kVII{6};

std::vector<TranceStyle> LevelStyles() {
    return {
        {"Corridor Run",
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
         "oxoxoxoxoxoxoxXx"},
        {"Neon Walls",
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
         "x.o.x.o.xxo.x.o."},
        {"Deep Circuit",
         0x51DD03,
         132,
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
         "oxxooxxooxxooxxX"},
        {"Last Light",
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
         "xoxoXoxoxoxoXoxo"},
    };
}

} // namespace

std::vector<Track> ShippedTracks() {
    std::vector<Track> tracks{{"blast.mid", ComposeTitle()}};
    const auto styles = LevelStyles();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        tracks.push_back({"trance" + std::to_string(i) + ".mid", ComposeTrance(styles[i])});
    }
    return tracks;
}

} // namespace corvennel::musicgen
