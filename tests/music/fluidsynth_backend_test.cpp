#include "music/fluidsynth/fluidsynth_backend.h"

#include "midi_fixture.h"
#include "music/fluidsynth/synth_settings.h"
#include "music/midi_structure.h"
#include "music/music_module.h"

#include <fluidsynth.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace corvennel {
namespace {

// Loudest sample level that still counts as silence (full scale is 1.0).
constexpr float kSilence = 1e-4f;
// Level a playing piano note clearly exceeds.
constexpr float kAudible = 1e-2f;

// Time the reverb of a stopped piano takes to fall below kSilence, in seconds.
constexpr double kReverbFadeSeconds = 0.6;

// C, E, G, C: four quarter notes, two seconds at the default tempo.
const std::vector<int> kTune = {60, 64, 67, 72};
constexpr double kTuneSeconds = 2.0;

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

FluidSynthOptions OfflineOptions() {
    FluidSynthOptions options;
    options.output = AudioOutput::Offline;
    return options;
}

class OfflineBackendTest : public testing::Test {
  protected:
    void SetUp() override {
        tune_ = dir_.path() / "tune.mid";
        WriteBytes(tune_, MelodyMidi(kTune));
        backend_.Init();
        ASSERT_TRUE(backend_.HasSoundFont()) << "a General MIDI SoundFont must be installed";
    }

    float PeakOver(double seconds) {
        return Peak(backend_.RenderOffline(static_cast<int>(seconds * backend_.SampleRate())));
    }
    // Lets the reverb of the last notes die away; notes still held would not.
    void LetReverbFade() { PeakOver(kReverbFadeSeconds); }

    TempDir dir_;
    std::filesystem::path tune_;
    FluidSynthBackend backend_{OfflineOptions()};
};

TEST_F(OfflineBackendTest, PlaysTheTrackOnceThroughAndNeverAgain) {
    ASSERT_TRUE(backend_.Load(tune_));
    EXPECT_LT(PeakOver(0.5), kSilence) << "nothing sounds before Play";
    backend_.Play();
    EXPECT_GT(PeakOver(kTuneSeconds), kAudible);
    PeakOver(1.0); // the last note's tail
    EXPECT_LT(PeakOver(3.0), kSilence) << "the track does not repeat";
}

TEST_F(OfflineBackendTest, StopLeavesNoNoteSounding) {
    ASSERT_TRUE(backend_.Load(tune_));
    backend_.Play();
    ASSERT_GT(PeakOver(0.3), kAudible);
    backend_.Stop();
    LetReverbFade();
    EXPECT_LT(PeakOver(0.5), kSilence);
}

TEST_F(OfflineBackendTest, PlayStartsAgainFromTheBeginning) {
    ASSERT_TRUE(backend_.Load(tune_));
    backend_.Play();
    PeakOver(kTuneSeconds - 0.5);
    backend_.Play();
    // Left alone the tune would have ended by now; started again it is still going.
    PeakOver(kTuneSeconds - 0.3);
    EXPECT_GT(PeakOver(0.2), kAudible);
}

TEST_F(OfflineBackendTest, PlayAfterStopStartsTheTrackAgain) {
    ASSERT_TRUE(backend_.Load(tune_));
    backend_.Play();
    PeakOver(0.3);
    backend_.Stop();
    backend_.Play();
    EXPECT_GT(PeakOver(0.3), kAudible);
}

TEST_F(OfflineBackendTest, CloseLetsThePlayerGo) {
    ASSERT_TRUE(backend_.Load(tune_));
    backend_.Play();
    ASSERT_GT(PeakOver(0.3), kAudible);
    EXPECT_TRUE(backend_.HasPlayer());
    backend_.Close();
    EXPECT_FALSE(backend_.HasPlayer());
    LetReverbFade();
    EXPECT_LT(PeakOver(0.5), kSilence);
    backend_.Play(); // a closed player plays nothing
    EXPECT_LT(PeakOver(0.5), kSilence);
    backend_.Init();
    EXPECT_TRUE(backend_.HasPlayer());
    ASSERT_TRUE(backend_.Load(tune_));
    backend_.Play();
    EXPECT_GT(PeakOver(0.3), kAudible);
}

// Seconds a load of a bad track may take at most; it takes milliseconds.
constexpr unsigned kLoadDeadlineSeconds = 20;

// Files that must fail to load, each made in the test's directory.
struct BadTrack {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const BadTrack& track, std::ostream* out) {
    *out << track.name;
}

std::vector<char> TuneCutShort() {
    auto bytes = MelodyMidi(kTune);
    bytes.resize(bytes.size() - 6);
    return bytes;
}

std::vector<char> TuneWithMissingSecondTrack() {
    auto bytes = MelodyMidi(kTune);
    bytes[11] = 2; // the header claims two tracks
    return bytes;
}

std::vector<char> TuneWithBrokenEvents() {
    auto bytes = MelodyMidi(kTune);
    const std::size_t trackStart = 22; // 14 bytes of header, 8 of track chunk header
    bytes[trackStart + 1] = 0x40;      // a data byte where the first status byte belongs
    return bytes;
}

const BadTrack kBadTracks[] = {
    {"Missing", [](const std::filesystem::path&) {}},
    {"Empty", [](const std::filesystem::path& file) { WriteBytes(file, std::string()); }},
    {"Text", [](const std::filesystem::path& file) { WriteBytes(file, std::string("la la la")); }},
    {"HeaderOnly",
     [](const std::filesystem::path& file) {
         auto bytes = MelodyMidi(kTune);
         bytes.resize(14);
         WriteBytes(file, bytes);
     }},
    {"CutShort", [](const std::filesystem::path& file) { WriteBytes(file, TuneCutShort()); }},
    {"MissingTrack",
     [](const std::filesystem::path& file) { WriteBytes(file, TuneWithMissingSecondTrack()); }},
    {"BrokenEvents",
     [](const std::filesystem::path& file) { WriteBytes(file, TuneWithBrokenEvents()); }},
    {"Directory",
     [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
    {"Fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    {"LoopingChunks",
     [](const std::filesystem::path& file) {
         std::filesystem::copy_file(CORVENNEL_TEST_DATA "/music/looping-chunks.mid", file);
     }},
    {"LargerThanATrack",
     [](const std::filesystem::path& file) {
         auto bytes = MelodyMidi(kTune);
         bytes.resize(kMaxMidiFileBytes + 1); // zeros after the track
         WriteBytes(file, bytes);
     }},
};

class BadTrackTest : public OfflineBackendTest, public testing::WithParamInterface<BadTrack> {};

TEST_P(BadTrackTest, FailsToLoadAndLeavesNothingToPlay) {
    ASSERT_TRUE(backend_.Load(tune_));
    backend_.Play();
    ASSERT_GT(PeakOver(0.3), kAudible);
    const auto bad = dir_.path() / "trance0.mid";
    GetParam().make(bad);
    // A load that blocks or spins ends the test program instead of the test run.
    ::alarm(kLoadDeadlineSeconds);
    EXPECT_FALSE(backend_.Load(bad));
    ::alarm(0);
    LetReverbFade();
    EXPECT_LT(PeakOver(0.5), kSilence) << "a failed load stops the track before it";
    backend_.Play();
    EXPECT_LT(PeakOver(0.5), kSilence) << "the track loaded before must not play";
}

INSTANTIATE_TEST_SUITE_P(Music, BadTrackTest, testing::ValuesIn(kBadTracks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FluidSynthBackendTest, CallsBeforeInitAreHarmless) {
    FluidSynthBackend backend(OfflineOptions());
    backend.Stop();
    backend.Close();
    backend.Play();
    EXPECT_FALSE(backend.HasPlayer());
    EXPECT_EQ(Peak(backend.RenderOffline(512)), 0.0f);
}

// The game starts loading the SoundFont while its windows are made; what
// plays afterwards is the same sound, sample for sample.
TEST(FluidSynthBackendTest, PreparedInTheBackgroundItPlaysTheSame) {
    TempDir dir;
    WriteBytes(dir.path() / "tune.mid", MelodyMidi(kTune));
    const auto play = [&](bool prepare) {
        FluidSynthBackend backend(OfflineOptions());
        if (prepare) {
            backend.Prepare();
            backend.Prepare(); // a second call changes nothing
        }
        EXPECT_TRUE(backend.Load(dir.path() / "tune.mid"));
        backend.Init();
        EXPECT_TRUE(backend.HasSoundFont());
        backend.Play();
        return backend.RenderOffline(backend.SampleRate() / 2);
    };
    const std::vector<float> prepared = play(true);
    const float peak = Peak(prepared);
    EXPECT_GT(peak, kAudible);
    // FluidSynth's mixing may round the quietest samples differently from run
    // to run (a few millionths near a note's start on a busy machine), so the
    // two may differ only far below hearing: 70 dB under the peak.
    const std::vector<float> direct = play(false);
    ASSERT_EQ(prepared.size(), direct.size());
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        ASSERT_NEAR(prepared[i], direct[i], peak * 3e-4f) << "sample " << i << ", peak " << peak;
    }
}

// A backend dropped while its preparation still runs waits for it to end
// before it goes, so that the thread never works on a backend that is gone.
TEST(FluidSynthBackendTest, GoesAwayWhileStillPreparing) {
    std::promise<void> running;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    FluidSynthOptions options = OfflineOptions();
    options.beforePreparing = [&running, released] {
        running.set_value();
        released.wait();
    };
    auto backend = std::make_unique<FluidSynthBackend>(options);
    backend->Prepare();
    running.get_future().wait();
    std::atomic<bool> gone = false;
    std::thread dropping([&] {
        backend.reset();
        gone = true;
    });
    // However long this waits, the backend cannot go while it prepares.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(gone);
    release.set_value();
    dropping.join();
    EXPECT_TRUE(gone);
}

TEST(FluidSynthBackendTest, LoadChecksTheFileEvenBeforeInit) {
    TempDir dir;
    WriteBytes(dir.path() / "tune.mid", MelodyMidi(kTune));
    FluidSynthBackend backend(OfflineOptions());
    EXPECT_TRUE(backend.Load(dir.path() / "tune.mid"));
    EXPECT_FALSE(backend.Load(dir.path() / "none.mid"));
}

TEST(FluidSynthBackendTest, WithoutSoundFontEverythingWorksInSilence) {
    TempDir dir;
    WriteBytes(dir.path() / "tune.mid", MelodyMidi(kTune));
    FluidSynthOptions options = OfflineOptions();
    options.soundFonts = {dir.path() / "absent.sf2", dir.path() / "tune.mid"};
    FluidSynthBackend backend(options);
    testing::internal::CaptureStderr();
    backend.Init();
    EXPECT_FALSE(backend.HasSoundFont());
    EXPECT_TRUE(backend.HasPlayer());
    EXPECT_TRUE(backend.Load(dir.path() / "tune.mid"));
    backend.Play();
    EXPECT_LT(Peak(backend.RenderOffline(backend.SampleRate())), kSilence);
    backend.Stop();
    backend.Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A whole run of the game's music on a sound device that cannot open: every
// start sequence works as with sound, tracks are still checked, and nothing
// is printed on the terminal.
void RunTheGamesMusic(FluidSynthBackend& backend) {
    TempDir dir;
    for (const char* track :
         {"blast.mid", "trance0.mid", "trance1.mid", "trance2.mid", "trance3.mid"}) {
        WriteBytes(dir.path() / track, MelodyMidi(kTune));
    }
    MusicModule music(backend, dir.path());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(music.StartStartupMusic());
    EXPECT_TRUE(backend.HasPlayer());
    EXPECT_TRUE(music.StartLevelMusic());
    music.PlayAnotherTrack();
    music.ToggleMusic(true);
    EXPECT_FALSE(backend.HasPlayer());
    music.ToggleMusic(true);
    EXPECT_TRUE(backend.HasPlayer());
    std::filesystem::remove(dir.path() / "blast.mid");
    EXPECT_FALSE(music.StartTitleMusic());
    music.MusicStop(); // the editor opens
    music.MusicClose();
    EXPECT_FALSE(backend.HasPlayer());
    EXPECT_TRUE(music.StartLevelMusic());
    music.MusicClose(); // the main window closes
    EXPECT_FALSE(backend.HasPlayer());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(GameSynthSettings, SetTheGainAndTheAudioBufferSizes) {
    FluidSettings settings(new_fluid_settings());
    ApplyGameSynthSettings(settings.get());
    double gain = 0;
    int periodSize = 0;
    int periods = 0;
    // FluidSynth refuses values outside its ranges and keeps its defaults.
    ASSERT_EQ(fluid_settings_getnum(settings.get(), "synth.gain", &gain), FLUID_OK);
    ASSERT_EQ(fluid_settings_getint(settings.get(), "audio.period-size", &periodSize), FLUID_OK);
    ASSERT_EQ(fluid_settings_getint(settings.get(), "audio.periods", &periods), FLUID_OK);
    EXPECT_DOUBLE_EQ(gain, kSynthGain);
    EXPECT_EQ(periodSize, kAudioPeriodSize);
    EXPECT_EQ(periods, kAudioPeriods);
    // Enough slack for a busy machine: at least 40 ms queued at 44 100 frames a second.
    EXPECT_GE(kAudioPeriodSize, 44100 / 25);
}

// The General MIDI SoundFont Debian installs for tests.
constexpr const char* kTestSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Peak of the tune's first `seconds` played by a bare FluidSynth with its own defaults.
float PeakAtFluidSynthDefaults(const std::filesystem::path& tune, double seconds) {
    FluidSettings settings(new_fluid_settings());
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    FluidSynth synth(new_fluid_synth(settings.get()));
    FluidPlayer player(new_fluid_player(synth.get()));
    if (fluid_synth_sfload(synth.get(), kTestSoundFont, 1) == FLUID_FAILED ||
        fluid_player_add(player.get(), tune.c_str()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        return 0.0f;
    }
    std::vector<float> samples(2 * static_cast<std::size_t>(seconds * 44100));
    fluid_synth_write_float(synth.get(), static_cast<int>(seconds * 44100), samples.data(), 0, 2,
                            samples.data(), 1, 2);
    return Peak(samples);
}

TEST(FluidSynthBackendTest, PlaysAtTheGameGainNotFluidSynthsDefault) {
    TempDir dir;
    const auto tune = dir.path() / "tune.mid";
    WriteBytes(tune, MelodyMidi(kTune));
    FluidSynthOptions options = OfflineOptions();
    options.soundFonts = {kTestSoundFont};
    FluidSynthBackend backend(options);
    backend.Init();
    ASSERT_TRUE(backend.HasSoundFont());
    ASSERT_EQ(backend.SampleRate(), 44100);
    ASSERT_TRUE(backend.Load(tune));
    backend.Play();
    const float game = Peak(backend.RenderOffline(static_cast<int>(kTuneSeconds * 44100)));
    const float plain = PeakAtFluidSynthDefaults(tune, kTuneSeconds);
    ASSERT_GT(plain, kAudible);
    // FluidSynth's own gain is 0.2; the sound scales with it.
    EXPECT_NEAR(game / plain, kSynthGain / 0.2, 0.02 * kSynthGain / 0.2);
}

// Options > "Volume...": the music's loudness scales the game's gain, set
// before the synthesizer is made (while it is prepared) or while it plays.
TEST(FluidSynthBackendTest, VolumeScalesTheMusic) {
    TempDir dir;
    const auto tune = dir.path() / "tune.mid";
    WriteBytes(tune, MelodyMidi(kTune));
    const auto peakAt = [&](float before, float during) {
        FluidSynthOptions options = OfflineOptions();
        options.soundFonts = {kTestSoundFont};
        FluidSynthBackend backend(options);
        backend.Prepare();
        backend.SetVolume(before);
        backend.Init();
        EXPECT_TRUE(backend.Load(tune));
        backend.SetVolume(during);
        backend.Play();
        return Peak(backend.RenderOffline(static_cast<int>(kTuneSeconds * 44100)));
    };
    const float full = peakAt(0.3f, 1.0f);
    ASSERT_GT(full, kAudible);
    EXPECT_NEAR(peakAt(1.0f, 0.5f) / full, 0.5f, 0.01f);
    EXPECT_NEAR(peakAt(0.25f, 0.25f) / full, 0.25f, 0.01f);
    EXPECT_LT(peakAt(1.0f, 0.0f), kSilence);
}

TEST(FluidSynthBackendTest, NoAudioDeviceMeansSilenceWithoutComplaint) {
    FluidSynthOptions options;
    options.audioDrivers = {"no-such-driver", "oss"};
    FluidSynthBackend backend(options);
    RunTheGamesMusic(backend);
    EXPECT_FALSE(backend.HasAudioOutput());
}

// On a machine without sound this is the no-device case; with sound it plays
// the tune briefly. Either way the game's calls go through quietly.
TEST(FluidSynthBackendTest, DefaultAudioDriversRunQuietly) {
    FluidSynthBackend backend;
    RunTheGamesMusic(backend);
}

TEST(FluidSynthBackendTest, MusicModuleDrivesTheRealPlayer) {
    TempDir dir;
    for (int number = 0; number < 4; ++number) {
        WriteBytes(dir.path() / ("trance" + std::to_string(number) + ".mid"), MelodyMidi(kTune));
    }
    FluidSynthBackend backend(OfflineOptions());
    MusicModule music(backend, dir.path());
    const int second = 44100;
    const int fade = static_cast<int>(kReverbFadeSeconds * second);

    ASSERT_TRUE(music.StartLevelMusic());
    EXPECT_GT(Peak(backend.RenderOffline(second / 2)), kAudible);
    EXPECT_FALSE(music.StartTitleMusic()) << "blast.mid is missing";
    backend.RenderOffline(fade);
    EXPECT_LT(Peak(backend.RenderOffline(second / 2)), kSilence);

    music.PlayAnotherTrack();
    EXPECT_GT(Peak(backend.RenderOffline(second / 2)), kAudible);
    music.ToggleMusic(true);
    EXPECT_FALSE(backend.HasPlayer());
    backend.RenderOffline(fade);
    EXPECT_LT(Peak(backend.RenderOffline(second / 2)), kSilence);
    music.ToggleMusic(true);
    EXPECT_GT(Peak(backend.RenderOffline(second / 2)), kAudible);
}

// The game thread changes tracks while another thread renders, as FluidSynth's
// audio thread does with a sound device; the sanitizers catch a player used
// after it went.
TEST(FluidSynthBackendTest, TracksChangeSafelyWhileSoundIsRendered) {
    TempDir dir;
    WriteBytes(dir.path() / "trance1.mid", MelodyMidi(kTune));
    WriteBytes(dir.path() / "trance2.mid", MelodyMidi({72, 67, 64, 60}));
    FluidSynthBackend backend(OfflineOptions());
    backend.Init();
    std::atomic<bool> done = false;
    std::atomic<float> loudest = 0.0f;
    std::thread audio([&] {
        while (!done) {
            loudest = std::max(loudest.load(), Peak(backend.RenderOffline(64)));
            std::this_thread::sleep_for(std::chrono::microseconds(200)); // a sound card's pace
        }
    });
    MusicModule music(backend, dir.path(), [turn = 0]() mutable { return 1 + turn++ % 2; });
    for (int change = 0; change < 40; ++change) {
        EXPECT_TRUE(music.StartLevelMusic());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (change % 10 == 9) {
            music.ToggleMusic(true);
            music.ToggleMusic(true);
        }
    }
    done = true;
    audio.join();
    EXPECT_GT(loudest.load(), kAudible);
}

// The tracks the game ships, beside the programs once built.
class ShippedTrackTest : public testing::TestWithParam<const char*> {};

TEST_P(ShippedTrackTest, LoadsAndSounds) {
    const std::filesystem::path track = std::filesystem::path(CORVENNEL_BIN_DIR) / GetParam();
    ASSERT_TRUE(std::filesystem::exists(track)) << track << " is not beside the programs";
    FluidSynthBackend backend(OfflineOptions());
    backend.Init();
    ASSERT_TRUE(backend.HasSoundFont());
    ASSERT_TRUE(backend.Load(track));
    backend.Play();
    EXPECT_GT(Peak(backend.RenderOffline(10 * backend.SampleRate())), kAudible);
}

INSTANTIATE_TEST_SUITE_P(
    Music, ShippedTrackTest,
    testing::Values("blast.mid", "trance0.mid", "trance1.mid", "trance2.mid", "trance3.mid"),
    [](const auto& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

TEST(ShippedMusicTest, TitleAndLevelMusicPlayFromTheProgramDirectory) {
    FluidSynthBackend backend(OfflineOptions());
    MusicModule music(backend, CORVENNEL_BIN_DIR);
    ASSERT_TRUE(music.StartStartupMusic());
    EXPECT_GT(Peak(backend.RenderOffline(10 * backend.SampleRate())), kAudible);
    ASSERT_TRUE(music.StartLevelMusic());
    EXPECT_GT(Peak(backend.RenderOffline(10 * backend.SampleRate())), kAudible);
}

} // namespace
} // namespace corvennel
