#include "support/run_program.h"
#include "support/temp_dir.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <smf.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace corvennel {
namespace {

// The tracks the game ships: the title track first, then the level tracks.
const char* const kTracks[] = {"blast.mid", "trance0.mid", "trance1.mid", "trance2.mid",
                               "trance3.mid"};
// The General MIDI SoundFont the game plays the tracks with.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Shortest track, in seconds.
constexpr double kMinSeconds = 90;
// Frames of audio rendered per second.
constexpr int kSampleRate = 22050;
// Loudness (root mean square of the samples, full scale 1) below which a
// second counts as silent: about -60 dB.
constexpr double kSilence = 0.001;
// Longest silent stretch inside a track, in seconds.
constexpr int kLongestGap = 2;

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

// Loudness of each second of the track as FluidSynth plays it, rendered
// offline with no audio device.
std::vector<double> LoudnessPerSecond(const std::filesystem::path& track) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    std::vector<double> loudness;
    if (fluid_synth_sfload(synth, kSoundFont, 1) != FLUID_FAILED &&
        fluid_player_add(player, track.c_str()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        std::vector<float> left(kSampleRate);
        std::vector<float> right(kSampleRate);
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
            fluid_synth_write_float(synth, kSampleRate, left.data(), 0, 1, right.data(), 0, 1);
            double sum = 0;
            for (int i = 0; i < kSampleRate; ++i) {
                sum += left[i] * left[i] + right[i] * right[i];
            }
            loudness.push_back(std::sqrt(sum / (2.0 * kSampleRate)));
        }
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return loudness;
}

class EachTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(EachTrack, SoundsForAtLeastNinetySecondsWithoutLongGaps) {
    const std::vector<double> loudness = LoudnessPerSecond(ShippedTrack(GetParam()));
    ASSERT_GE(loudness.size(), kMinSeconds);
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
    EXPECT_GE(lastSound + 1, kMinSeconds) << "sound lasts to the end";
    EXPECT_LE(longestGap, kLongestGap);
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

TEST_P(EachTrack, IsAStandardMidiFileOfManyDifferentBars) {
    SmfFile smf(smf_load(ShippedTrack(GetParam()).c_str()));
    ASSERT_TRUE(smf) << "not a standard MIDI file";
    const TrackSummary summary = Summarise(smf.get());
    EXPECT_EQ(summary.format, 1);
    EXPECT_GE(summary.seconds, kMinSeconds);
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
