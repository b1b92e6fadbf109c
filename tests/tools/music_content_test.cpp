#include "music/fluidsynth/synth_settings.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

#include <ebur128.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <smf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corvennel {
namespace {

// The tracks the game ships: the title track first, then the level tracks.
const char* const kTracks[] = {"blast.mid", "trance0.mid", "trance1.mid", "trance2.mid",
                               "trance3.mid"};
const char* const kLevelTracks[] = {"trance0.mid", "trance1.mid", "trance2.mid", "trance3.mid"};
// The General MIDI SoundFont the game plays the tracks with.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Shortest title track and shortest level track, in seconds: a level track
// plays once, and a level takes minutes.
constexpr double kMinTitleSeconds = 120;
constexpr double kMinLevelSeconds = 180;
// Frames of audio rendered per second: FluidSynth's default, which the game keeps.
constexpr int kSampleRate = 44100;
// Loudness (root mean square of the samples, full scale 1) below which a
// second counts as silent: about -60 dB.
constexpr double kSilence = 0.001;
// Longest silent stretch inside a track, in seconds.
constexpr int kLongestGap = 2;
// Integrated loudness every track has as the game plays it, in LUFS, give or
// take kLoudnessTolerance: where games usually sit.
constexpr double kTargetLoudness = -18;
constexpr double kLoudnessTolerance = 2;
// Farthest a level track's loudness lies from the title's, in LU, so the
// music does not drop or jump when a level starts.
constexpr double kLargestLevelStep = 1.5;
// Loudest sample, in dB below full scale: headroom against clipping.
constexpr double kHighestPeak = -1;
// Most sixteenth-note steps, in 100 of those where lead and pad both sound,
// on which the lead sounds a semitone against the pad.
constexpr double kMostClashPercent = 2;

double MinSeconds(const std::string& track) {
    return track == kTracks[0] ? kMinTitleSeconds : kMinLevelSeconds;
}

std::filesystem::path ShippedTrack(const std::string& name) {
    return std::filesystem::path(CORVENNEL_SOURCE_DIR) / "assets" / "music" / name;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct SmfDeleter {
    void operator()(smf_t* smf) const { smf_delete(smf); }
};
using SmfFile = std::unique_ptr<smf_t, SmfDeleter>;

// A track as the game plays it: the loudness of each second (root mean
// square), the integrated loudness (EBU R128) and the loudest sample.
struct Playback {
    std::vector<double> loudnessPerSecond;
    double lufs = -HUGE_VAL;
    double peakDbfs = -HUGE_VAL;
};

struct EbuDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

// Renders the track offline with no audio device, through a synthesizer set
// up as the game sets up its own, and measures it.
Playback PlayOffline(const std::filesystem::path& track) {
    fluid_settings_t* settings = new_fluid_settings();
    ApplyGameSynthSettings(settings);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    std::unique_ptr<ebur128_state, EbuDeleter> meter(
        ebur128_init(2, kSampleRate, EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK));
    Playback playback;
    if (fluid_synth_sfload(synth, kSoundFont, 1) != FLUID_FAILED &&
        fluid_player_add(player, track.c_str()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        std::vector<float> second(2 * kSampleRate);
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
            fluid_synth_write_float(synth, kSampleRate, second.data(), 0, 2, second.data(), 1, 2);
            ebur128_add_frames_float(meter.get(), second.data(), kSampleRate);
            double sum = 0;
            for (float sample : second) {
                sum += sample * sample;
            }
            playback.loudnessPerSecond.push_back(std::sqrt(sum / second.size()));
        }
        ebur128_loudness_global(meter.get(), &playback.lufs);
        double peak = 0;
        for (unsigned channel = 0; channel < 2; ++channel) {
            double channelPeak = 0;
            ebur128_sample_peak(meter.get(), channel, &channelPeak);
            peak = std::max(peak, channelPeak);
        }
        playback.peakDbfs = 20 * std::log10(peak);
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return playback;
}

// Every shipped track played at once, one thread each, faster than real time.
std::map<std::string, Playback> PlayEveryTrack() {
    // FluidSynth sets up its shared tables and default modulators when its
    // first synthesizer is made, and not safely from several threads at
    // once: one track came out 6 dB louder, with a warning of a broken
    // default modulator. One synthesizer made here first, alone, does it.
    fluid_settings_t* settings = new_fluid_settings();
    delete_fluid_synth(new_fluid_synth(settings));
    delete_fluid_settings(settings);
    std::map<std::string, std::future<Playback>> running;
    for (const char* name : kTracks) {
        running[name] = std::async(std::launch::async, PlayOffline, ShippedTrack(name));
    }
    std::map<std::string, Playback> played;
    for (auto& [name, playback] : running) {
        played[name] = playback.get();
    }
    return played;
}

void ExpectSoundWithoutLongGaps(const std::vector<double>& loudness, double minSeconds) {
    ASSERT_GE(loudness.size(), minSeconds);
    EXPECT_GT(loudness[0], kSilence) << "the music starts at once";
    // Silence after the last sound is the end of the track, not a gap.
    int lastSound = 0;
    for (int second = 0; second < static_cast<int>(loudness.size()); ++second) {
        lastSound = loudness[second] > kSilence ? second : lastSound;
    }
    int gap = 0;
    int longestGap = 0;
    for (int second = 0; second <= lastSound; ++second) {
        gap = loudness[second] > kSilence ? 0 : gap + 1;
        longestGap = std::max(longestGap, gap);
    }
    EXPECT_GE(lastSound + 1, minSeconds) << "sound lasts to the end";
    EXPECT_LE(longestGap, kLongestGap);
}

// One test plays all five tracks, since playing them takes most of its time.
TEST(ShippedTracks, PlayAsLoudAsGamesDoWithoutGapsOrClipping) {
    const auto played = PlayEveryTrack();
    const double titleLufs = played.at(kTracks[0]).lufs;
    for (const auto& [name, playback] : played) {
        SCOPED_TRACE(name);
        std::cout << name << ": " << playback.loudnessPerSecond.size() << " s, " << playback.lufs
                  << " LUFS, peak " << playback.peakDbfs << " dBFS\n";
        ExpectSoundWithoutLongGaps(playback.loudnessPerSecond, MinSeconds(name));
        EXPECT_NEAR(playback.lufs, kTargetLoudness, kLoudnessTolerance);
        EXPECT_LE(playback.peakDbfs, kHighestPeak);
        EXPECT_NEAR(playback.lufs, titleLufs, kLargestLevelStep) << "against the title track";
    }
}

// Reads every channel event of a track: per bar, the set of (tick in bar,
// status, key) it plays; and the programs, channels and tempo it uses.
struct TrackSummary {
    int format = 0;
    double seconds = 0;
    double beatsPerMinute = 0;
    std::set<int> programs;
    std::set<int> noteChannels;
    std::map<int, std::set<std::tuple<int, int, int>>> bars;
};

TrackSummary Summarise(smf_t* smf) {
    TrackSummary summary;
    summary.format = smf->format;
    summary.seconds = smf_get_length_seconds(smf);
    if (smf_tempo_t* tempo = smf_get_tempo_by_number(smf, 0)) {
        summary.beatsPerMinute = 60e6 / tempo->microseconds_per_quarter_note;
    }
    const int ticksPerBar = smf->ppqn * 4;
    smf_rewind(smf);
    while (smf_event_t* event = smf_get_next_event(smf)) {
        if (smf_event_is_metadata(event) || event->midi_buffer_length < 2) {
            continue;
        }
        const int status = event->midi_buffer[0];
        if ((status & 0xF0) == 0xC0) {
            summary.programs.insert(event->midi_buffer[1]);
        } else if ((status & 0xF0) == 0x90 && event->midi_buffer[2] > 0) {
            summary.noteChannels.insert(status & 0x0F);
            summary.bars[event->time_pulses / ticksPerBar].insert(
                {event->time_pulses % ticksPerBar, status, event->midi_buffer[1]});
        }
    }
    return summary;
}

class EachTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(EachTrack, IsAStandardMidiFileOfManyDifferentBars) {
    SmfFile smf(smf_load(ShippedTrack(GetParam()).c_str()));
    ASSERT_TRUE(smf) << "not a standard MIDI file";
    const TrackSummary summary = Summarise(smf.get());
    EXPECT_EQ(summary.format, 1);
    EXPECT_GE(summary.seconds, MinSeconds(GetParam()));
    EXPECT_GE(std::round(summary.beatsPerMinute), 120);
    EXPECT_LE(std::round(summary.beatsPerMinute), 140);
    EXPECT_TRUE(summary.noteChannels.count(9)) << "drums on channel 10";
    EXPECT_GE(summary.noteChannels.size(), 5u) << "drums and at least four instruments";
    EXPECT_GE(summary.programs.size(), 4u);
    std::set<std::set<std::tuple<int, int, int>>> differentBars;
    for (const auto& [bar, notes] : summary.bars) {
        differentBars.insert(notes);
    }
    EXPECT_GE(differentBars.size(), 16u) << "the track is more than a loop of a few bars";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachTrack, ::testing::ValuesIn(kTracks), [](const auto& info) {
    std::string name = info.param;
    return name.substr(0, name.find('.'));
});

TEST(LevelTracks, DifferInTempoAndSound) {
    std::set<double> tempos;
    std::set<std::set<int>> sounds;
    for (const char* name : {"trance0.mid", "trance1.mid", "trance2.mid", "trance3.mid"}) {
        SmfFile smf(smf_load(ShippedTrack(name).c_str()));
        ASSERT_TRUE(smf) << name;
        const TrackSummary summary = Summarise(smf.get());
        tempos.insert(summary.beatsPerMinute);
        sounds.insert(summary.programs);
    }
    EXPECT_EQ(tempos.size(), 4u);
    EXPECT_EQ(sounds.size(), 4u);
}

// One sounding note of a part: its first and its last tick, and its key.
struct Sounding {
    int from = 0;
    int to = 0;
    int key = 0;
};

// A part of a track, found by the name of its MIDI track: its program and notes.
struct PartNotes {
    int program = -1;
    std::vector<Sounding> notes;
};

std::string TrackName(smf_track_t* track) {
    for (int i = 1; i <= track->number_of_events; ++i) {
        smf_event_t* event = smf_track_get_event_by_number(track, i);
        if (smf_event_is_textual(event) && event->midi_buffer[1] == 0x03) {
            std::unique_ptr<char, decltype(&free)> text(smf_event_extract_text(event), &free);
            return text ? text.get() : "";
        }
    }
    return "";
}

PartNotes ReadPart(smf_track_t* track) {
    PartNotes part;
    std::map<int, int> started; // key to the tick its note began
    for (int i = 1; i <= track->number_of_events; ++i) {
        smf_event_t* event = smf_track_get_event_by_number(track, i);
        if (smf_event_is_metadata(event) || event->midi_buffer_length < 2) {
            continue;
        }
        const int kind = event->midi_buffer[0] & 0xF0;
        const int key = event->midi_buffer[1];
        const bool noteOn = kind == 0x90 && event->midi_buffer[2] > 0;
        if (kind == 0xC0) {
            part.program = key;
        } else if (noteOn) {
            started[key] = event->time_pulses;
        } else if ((kind == 0x80 || kind == 0x90) && started.count(key)) {
            part.notes.push_back({started[key], event->time_pulses, key});
            started.erase(key);
        }
    }
    return part;
}

std::map<std::string, PartNotes> ReadParts(smf_t* smf) {
    std::map<std::string, PartNotes> parts;
    for (int number = 1; number <= smf->number_of_tracks; ++number) {
        smf_track_t* track = smf_get_track_by_number(smf, number);
        parts[TrackName(track)] = ReadPart(track);
    }
    return parts;
}

std::vector<int> KeysDuring(const PartNotes& part, int from, int to) {
    std::vector<int> keys;
    for (const Sounding& note : part.notes) {
        if (note.from < to && from < note.to) {
            keys.push_back(note.key);
        }
    }
    return keys;
}

bool SemitoneApart(int a, int b) {
    const int distance = ((a - b) % 12 + 12) % 12;
    return distance == 1 || distance == 11;
}

// Of the sixteenth-note steps on which the lead and the pad both sound, the
// percentage on which a lead key lies a semitone (or a major seventh, or a
// minor ninth) from a pad key.
double ClashPercent(const PartNotes& lead, const PartNotes& pad, int ticksPerStep) {
    int lastTick = 0;
    for (const Sounding& note : lead.notes) {
        lastTick = std::max(lastTick, note.to);
    }
    int together = 0;
    int clashes = 0;
    for (int from = 0; from < lastTick; from += ticksPerStep) {
        const auto leadKeys = KeysDuring(lead, from, from + ticksPerStep);
        const auto padKeys = KeysDuring(pad, from, from + ticksPerStep);
        if (leadKeys.empty() || padKeys.empty()) {
            continue;
        }
        ++together;
        const bool clash = std::any_of(leadKeys.begin(), leadKeys.end(), [&](int leadKey) {
            return std::any_of(padKeys.begin(), padKeys.end(),
                               [&](int padKey) { return SemitoneApart(leadKey, padKey); });
        });
        clashes += clash ? 1 : 0;
    }
    return together == 0 ? 0.0 : 100.0 * clashes / together;
}

TEST(ClashPercent, CountsSemitonesSeventhsAndNinthsOnlyWhereBothSound) {
    // One bar of 16 steps of 120 ticks; the pad holds C E G for the first half.
    const PartNotes pad{0, {{0, 960, 60}, {0, 960, 64}, {0, 960, 67}}};
    struct Case {
        int key;
        double percent;
    };
    for (const Case& c : {Case{72, 0}, Case{71, 100}, Case{61, 100}, Case{69, 0}, Case{80, 100},
                          Case{62, 0}, Case{54, 100}}) {
        SCOPED_TRACE(c.key);
        // The lead plays the key for the whole bar: only the first eight steps count.
        EXPECT_DOUBLE_EQ(ClashPercent(PartNotes{0, {{0, 1920, c.key}}}, pad, 120), c.percent);
    }
    // Two lead notes, a clash on one step of four.
    const PartNotes lead{0, {{0, 120, 66}, {120, 480, 72}}};
    EXPECT_DOUBLE_EQ(ClashPercent(lead, pad, 120), 25.0);
}

class LevelTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelTrack, LeadRarelySoundsASemitoneAgainstThePad) {
    SmfFile smf(smf_load(ShippedTrack(GetParam()).c_str()));
    ASSERT_TRUE(smf);
    const auto parts = ReadParts(smf.get());
    ASSERT_TRUE(parts.count("Lead") && parts.count("Pad")) << "parts named Lead and Pad";
    const double percent = ClashPercent(parts.at("Lead"), parts.at("Pad"), smf->ppqn / 4);
    std::cout << GetParam() << ": the lead clashes with the pad on " << percent
              << " % of the steps they share\n";
    EXPECT_LE(percent, kMostClashPercent);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelTrack, ::testing::ValuesIn(kLevelTracks),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// The sixteenth-note steps of a bar on which `part` starts a note, bar by bar;
// the drums as (step, key) pairs.
using BarRhythm = std::set<std::pair<int, int>>;
std::vector<BarRhythm> BarRhythms(const PartNotes& part, int ticksPerBar, bool withKeys) {
    std::vector<BarRhythm> bars;
    for (const Sounding& note : part.notes) {
        const auto bar = static_cast<std::size_t>(note.from / ticksPerBar);
        bars.resize(std::max(bars.size(), bar + 1));
        bars[bar].insert({note.from % ticksPerBar * 16 / ticksPerBar, withKeys ? note.key : 0});
    }
    return bars;
}

// The rhythm a part plays most often in a bar.
BarRhythm CommonestBar(const std::vector<BarRhythm>& bars) {
    std::map<BarRhythm, int> counts;
    for (const BarRhythm& bar : bars) {
        if (!bar.empty()) {
            ++counts[bar];
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The form: for each bar, which parts play in it.
std::vector<std::set<std::string>> Form(const std::map<std::string, PartNotes>& parts,
                                        int ticksPerBar) {
    std::vector<std::set<std::string>> bars;
    for (const auto& [name, part] : parts) {
        for (const Sounding& note : part.notes) {
            const auto bar = static_cast<std::size_t>(note.from / ticksPerBar);
            bars.resize(std::max(bars.size(), bar + 1));
            bars[bar].insert(name);
        }
    }
    return bars;
}

TEST(LevelTracks, DifferInFormDrumsPadRhythmLeadAndPad) {
    std::set<std::vector<std::set<std::string>>> forms;
    std::set<BarRhythm> grooves;
    std::set<BarRhythm> padRhythms;
    std::set<int> leads;
    std::set<int> pads;
    for (const char* name : kLevelTracks) {
        SmfFile smf(smf_load(ShippedTrack(name).c_str()));
        ASSERT_TRUE(smf) << name;
        const int ticksPerBar = smf->ppqn * 4;
        const auto parts = ReadParts(smf.get());
        ASSERT_TRUE(parts.count("Lead") && parts.count("Pad") && parts.count("Drums")) << name;
        forms.insert(Form(parts, ticksPerBar));
        grooves.insert(CommonestBar(BarRhythms(parts.at("Drums"), ticksPerBar, true)));
        padRhythms.insert(CommonestBar(BarRhythms(parts.at("Pad"), ticksPerBar, false)));
        leads.insert(parts.at("Lead").program);
        pads.insert(parts.at("Pad").program);
    }
    EXPECT_EQ(forms.size(), 4u);
    EXPECT_EQ(grooves.size(), 4u);
    EXPECT_EQ(padRhythms.size(), 4u);
    EXPECT_EQ(leads.size(), 4u);
    EXPECT_EQ(pads.size(), 4u);
}

TEST(Musicgen, RemakesTheShippedTracksByteForByte) {
    testing::TempDir dir;
    const auto run =
        testing::RunProgram(std::string(CORVENNEL_MUSICGEN) + " '" + dir.path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : kTracks) {
        // Compared whole rather than printed: a MIDI file does not read well in a log.
        EXPECT_TRUE(Bytes(dir / name) == Bytes(ShippedTrack(name))) << name << " differs";
    }
}

TEST(Musicgen, SaysWhenItCannotWrite) {
    testing::TempDir dir;
    const auto missing = testing::RunProgram(std::string(CORVENNEL_MUSICGEN) + " '" +
                                             (dir / "no" / "such").string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.empty());
    const auto usage = testing::RunProgram(CORVENNEL_MUSICGEN);
    EXPECT_EQ(usage.exitCode, 2);
}

} // namespace
} // namespace corvennel
