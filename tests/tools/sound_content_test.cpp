// The shipped sound effects: remade by their generator byte for byte, and
// each one as the game's OpenAL player takes it.
#include "sound/sound_effect.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corvennel {
namespace {

const std::filesystem::path kShippedSounds =
    std::filesystem::path(CORVENNEL_SOURCE_DIR) / "assets" / "sounds";

// A file that cannot be opened yields an empty string rather than an error, so a non-empty
// generated effect with no shipped counterpart shows up as a mismatch.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Soundgen, RemakesTheShippedEffectsByteForByte) {
    const testing::TempDir dir;
    // The single quotes keep a temporary path with spaces in it one argument to the shell.
    const auto run =
        testing::RunProgram(std::string(CORVENNEL_SOUNDGEN) + " '" + dir.path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++made;
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(Bytes(entry.path()), Bytes(kShippedSounds / name)) << name;
    }
    // The loop above starts from the generated files, so it cannot notice a shipped file that was
    // not generated. Once every generated name has matched, equal counts mean that both folders
    // hold the same set.
    int shipped = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(kShippedSounds)) {
        ++shipped;
    }
    EXPECT_EQ(made, shipped) << "a committed effect the generator no longer makes";
}

TEST(Soundgen, SaysWhenItCannotWrite) {
    const auto missing = testing::RunProgram(std::string(CORVENNEL_SOUNDGEN) + " /nonexistent/dir");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("soundgen: step-left.wav"), std::string::npos) << missing.err;
    // Exit code 2 is for a missing argument, kept apart from 1 for a directory that cannot be
    // written.
    EXPECT_EQ(testing::RunProgram(CORVENNEL_SOUNDGEN).exitCode, 2);
}

// What the game's player needs of every effect: mono, 48 kHz, not silent,
// never clipped, and short but for the looping call.
TEST(ShippedEffects, AreMonoAt48kHzAudibleAndUnclipped) {
    for (SoundEffect effect : kSoundEffects) {
        const std::string name = EffectFileName(effect);
        SCOPED_TRACE(name);
        SF_INFO info{};
        SNDFILE* file = sf_open((kShippedSounds / name).string().c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        std::vector<float> samples(static_cast<std::size_t>(info.frames));
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.samplerate, 48000);
        float peak = 0;
        for (float s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.9f);
        // Evaluated from left to right, 48000 * 8 / 5 is 76800 frames, or 1.6 seconds; the exit
        // call may have 96000 frames, or 2 seconds. Dividing 8 by 5 first would give 1 and cut the
        // limit to one second.
        EXPECT_LE(info.frames, effect == SoundEffect::ExitCall ? 2 * 48000 : 48000 * 8 / 5);
    }
}

} // namespace
} // namespace corvennel
