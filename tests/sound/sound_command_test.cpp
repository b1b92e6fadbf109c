// corvennel-tool sound: replays heard through the same offline mix, written
// as WAV files and read back.
#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace corvennel {
namespace {

using testing::LevelFromPicture;

// Frames of the file a pass lasts, and the passes of ringing out after the replay.
constexpr int kFramesPerPass = 1920;
constexpr int kTailPasses = 50;
// Loudness (root mean square, full scale 1) above which a pass is heard.
constexpr double kHeard = 0.002;

// A WAV file as read back: its format and the loudness of each pass.
struct WrittenSound {
    int rate = 0;
    int channels = 0;
    sf_count_t frames = 0;
    std::vector<double> passLoudness;
};

WrittenSound ReadSound(const std::filesystem::path& path) {
    WrittenSound sound;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    if (file == nullptr) {
        return sound;
    }
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    sound.frames = info.frames;
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    const std::size_t perPass = static_cast<std::size_t>(kFramesPerPass * info.channels);
    for (std::size_t start = 0; start + perPass <= samples.size(); start += perPass) {
        double sum = 0;
        for (std::size_t i = start; i < start + perPass; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        sound.passLoudness.push_back(std::sqrt(sum / static_cast<double>(perPass)));
    }
    return sound;
}

// The passes, from 1, where a sound starts: heard and twice the pass before.
std::vector<int> Onsets(const std::vector<double>& loudness) {
    std::vector<int> onsets;
    double before = 0;
    for (std::size_t i = 0; i < loudness.size(); ++i) {
        if (loudness[i] > kHeard && loudness[i] > 2 * before) {
            onsets.push_back(static_cast<int>(i) + 1);
        }
        before = loudness[i];
    }
    return onsets;
}

class SoundCommandTest : public ::testing::Test {
  protected:
    std::string Save(const std::string& name, const LevelData& level) {
        EXPECT_TRUE(WriteLevelFile(dir / name, level));
        return (dir / name).string();
    }
    testing::ProgramRun Sound(const std::string& level, const std::string& keys,
                              const std::string& extra = "") {
        return testing::RunProgram(std::string(CORVENNEL_TOOL) + " sound '" + level + "' --keys '" +
                                   keys + "' -o '" + Out().string() + "' " + extra);
    }
    std::filesystem::path Out() const { return dir / "out.wav"; }

    testing::TempDir dir;
};

// Open floor, the exit beyond the call's reach.
LevelData FarExit() {
    LevelData level = LevelFromPicture({});
    level.EntranceX = 20;
    level.EntranceY = 20;
    level.ExitX = 150;
    level.ExitY = 150;
    return level;
}

struct ReplayCase {
    const char* name;
    const char* keys;
    int passes;
    bool exit;
    std::vector<int> onsets; // where sounds start, from pass 1 of the file
    bool ringsOut;           // whether the tail still sounds, a fifth of a second in
};

class SoundCommandReplays : public SoundCommandTest,
                            public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(SoundCommandReplays, WriteTheirEffectsPassByPass) {
    const ReplayCase& replay = GetParam();
    // The exit two cells right of the entrance along a corridor, or far off.
    const LevelData level = replay.exit ? LevelFromPicture({"#####", "#E.X#", "#####"}) : FarExit();
    const auto run = Sound(Save("maze1.lvgrd", level), replay.keys);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "pass=" + std::to_string(replay.passes) + " seconds=" +
                           (std::ostringstream() << std::fixed << std::setprecision(2)
                                                 << (replay.passes + kTailPasses) / 25.0)
                               .str() +
                           " exit=" + (replay.exit ? "yes" : "no") + "\n");
    const WrittenSound sound = ReadSound(Out());
    EXPECT_EQ(sound.rate, 48000);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.frames, (replay.passes + kTailPasses) * kFramesPerPass);
    EXPECT_EQ(Onsets(sound.passLoudness), replay.onsets);
    ASSERT_GT(sound.passLoudness.size(), static_cast<std::size_t>(replay.passes + 5));
    EXPECT_EQ(sound.passLoudness[static_cast<std::size_t>(replay.passes + 5)] > kHeard,
              replay.ringsOut);
}

INSTANTIATE_TEST_SUITE_P(
    Replays, SoundCommandReplays,
    ::testing::Values(ReplayCase{"StandingStill", "-*10", 10, false, {}, false},
                      ReplayCase{"Walking", "U*20", 20, false, {1, 9, 17}, false},
                      ReplayCase{"TurningThenWalking", "L*6 U*9", 15, false, {7, 15}, false},
                      // The call from the first pass over the steps, then
                      // the chime ringing on once the tenth pass reaches the
                      // exit; the keys after it are not played.
                      ReplayCase{"ToTheExit", "M-25 U*30", 10, true, {1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundCommandTest, TheCallStopsWithTheReplay) {
    const LevelData level = LevelFromPicture({"#######", "#E...X#", "#######"});
    ASSERT_EQ(Sound(Save("maze1.lvgrd", level), "-*30").exitCode, 0);
    const WrittenSound sound = ReadSound(Out());
    ASSERT_EQ(sound.passLoudness.size(), 30u + kTailPasses);
    EXPECT_GT(sound.passLoudness[20], kHeard);
    EXPECT_LT(sound.passLoudness.back(), kHeard / 10);
}

// The mix is the same on every run, so a file can be compared with one
// kept; HRTF, asked for, mixes the same walk otherwise.
TEST_F(SoundCommandTest, TheSameReplayWritesTheSameBytesAndHrtfMixesOtherwise) {
    const std::string level = Save("maze1.lvgrd", FarExit());
    const auto bytesOf = [&](const std::string& extra) {
        EXPECT_EQ(Sound(level, "U*12 L*6 U*4", extra).exitCode, 0);
        std::ifstream in(Out(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = bytesOf("");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(bytesOf(""), first);
    const std::string hrtf = bytesOf("--hrtf");
    EXPECT_EQ(hrtf.size(), first.size());
    EXPECT_NE(hrtf, first);
}

TEST_F(SoundCommandTest, MissingEffectsAreSaidAndLeftSilent) {
    const auto run = Sound(Save("maze1.lvgrd", FarExit()), "U*10",
                           "--effects '" + (dir / "nowhere").string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("sound effects left silent: step-left.wav is missing; "),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(Onsets(ReadSound(Out()).passLoudness).empty());
}

struct FailureCase {
    const char* name;
    const char* arguments; // after "sound"
    int exitCode;
    const char* says;
};

class SoundCommandFailures : public SoundCommandTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SoundCommandFailures, SayWhyAndWriteNothing) {
    Save("maze1.lvgrd", FarExit());
    std::string arguments = GetParam().arguments;
    for (std::size_t at; (at = arguments.find("DIR")) != std::string::npos;) {
        arguments.replace(at, 3, dir.path().string());
    }
    const auto run = testing::RunProgram(std::string(CORVENNEL_TOOL) + " sound " + arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Out()));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SoundCommandFailures,
    ::testing::Values(
        FailureCase{"NoLevel", "DIR/maze9.lvgrd --keys U -o DIR/out.wav", 1, "maze9.lvgrd"},
        FailureCase{"BadKeys", "DIR/maze1.lvgrd --keys 'U*x' -o DIR/out.wav", 2,
                    "corvennel-tool sound:"},
        FailureCase{"EmptyOutput", "DIR/maze1.lvgrd --keys U -o ''", 2, "-o: needs a file name"},
        FailureCase{"UnwritableOutput", "DIR/maze1.lvgrd --keys U -o DIR/no/such/dir/out.wav", 1,
                    "out.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvennel
