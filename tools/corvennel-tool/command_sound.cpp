/*
 * Adds the sound command, which plays a level pass by pass as replay does while an OpenAL loopback
 * device mixes the effects into memory, and then writes the mix as a WAV file. Each pass goes
 * through RunPass, then GameSounds, then a render of one pass's length, so sound and play keep in
 * step without a clock. The samples gather in one vector and reach the disk only after the whole
 * replay and a tail.
 */
#include "commands.h"
#include "replay_keys.h"
#include "tool_level.h"

#include "game/game_pass.h"
#include "game/movement.h"
#include "game/silent_pass_services.h"
#include "level/install_folders.h"
#include "platform/program_folder.h"
#include "platform/utf8_path.h"
#include "sound/game_sounds.h"
#include "sound/openal/openal_sound.h"

#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace corvennel::tool {

namespace {

// Frames of the mix a pass lasts: 25 passes a second.
constexpr int kFramesPerPass = kLoopbackRate / 25;
// Passes of mix after the replay, for the last effects to ring out: the
// chime of a won level is the longest.
constexpr int kTailPasses = 50;

struct SoundOptions {
    std::string file;
    std::string keys;
    std::string output;
    std::string effects;
    bool hrtf = false;
};

// The shipped effects: beside the tool in a build folder, or in the install's
// share folder when installed.
std::filesystem::path DefaultEffectsFolder() {
    // Without a known program folder, the effects are looked for in the current directory.
    const std::filesystem::path programDir = ProgramFolder();
    if (programDir.empty()) {
        return ".";
    }
    return FindShippedFiles(programDir, CORVENNEL_SHARE_FROM_PROGRAM).folder;
}

// Takes interleaved samples, left and right in turn, and returns false after saying why on stderr.
bool WriteStereoWav(const std::string& path, const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = kLoopbackRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // There is no open file to ask, so sf_strerror gets a null pointer and gives the error of
        // the failed open.
        std::fprintf(stderr, "corvennel-tool sound: %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    // Samples beyond full scale are clipped, never wrapped round.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // libsndfile counts in frames here, and a stereo frame is two floats, so 3840 samples are 1920
    // frames. A smaller count coming back means the file was cut short.
    const auto frames = static_cast<sf_count_t>(samples.size() / 2);
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    if (!written) {
        std::fprintf(stderr, "corvennel-tool sound: %s: the file could not be written whole\n",
                     path.c_str());
    }
    return written;
}

int Sound(const SoundOptions& options, const std::vector<KeyRun>& runs) {
    auto state = std::make_unique<GameState>();
    if (!LoadLevelForTool(*state, options.file)) {
        return kExitBadLevel;
    }
    const std::filesystem::path effects =
        options.effects.empty() ? DefaultEffectsFolder() : PathFromUtf8(options.effects);
    const auto sound = OpenAlSound::OpenLoopback(effects, options.hrtf);
    // A problem by itself is only reported: the replay goes on as long as the device is open.
    if (!sound->Problem().empty()) {
        std::fprintf(stderr, "corvennel-tool sound: %s\n", sound->Problem().c_str());
    }
    if (!sound->IsOpen()) {
        return kExitBadLevel;
    }
    GameSounds sounds(*sound);
    BeginPlay(*state);
    UpdatePlayerCell(*state);
    sounds.LoopStarted();
    SilentPassServices services;
    std::vector<float> mix;
    std::int64_t passes = 0;
    bool exitReached = false;
    for (const KeyRun& run : runs) {
        services.keys = run.keys;
        for (std::int64_t i = 0; i < run.passes && !exitReached; ++i) {
            // The order matters: PassPlayed hears of the pass before Render mixes it, so the
            // effects it starts fall within that pass's own stretch of sound. Rendering first
            // would make them one pass late.
            const PassResult result = RunPass(*state, services);
            sounds.PassPlayed(*state, result);
            exitReached = result.exitReached;
            const std::vector<float> pass = sound->Render(kFramesPerPass);
            mix.insert(mix.end(), pass.begin(), pass.end());
            ++passes;
        }
    }
    sounds.LoopStopped();
    // At 48 kHz a pass is 1920 frames, so the 50 passes of tail add 96000 frames, or two seconds,
    // even when the keys run out before the exit.
    const std::vector<float> tail = sound->Render(kTailPasses * kFramesPerPass);
    mix.insert(mix.end(), tail.begin(), tail.end());
    if (!WriteStereoWav(options.output, mix)) {
        return kExitBadLevel;
    }
    // pass counts the replay alone, while seconds includes the tail: 100 passes print
    // seconds=6.00, four for the play and two for the tail.
    std::printf("pass=%lld seconds=%.2f exit=%s\n", static_cast<long long>(passes),
                static_cast<double>(mix.size() / 2) / kLoopbackRate, exitReached ? "yes" : "no");
    return kExitOk;
}

} // namespace

void AddSoundCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand(
        "sound", "Play a level as replay does and write the sound effects it makes to a WAV file");
    auto options = std::make_shared<SoundOptions>();
    command->add_option("FILE", options->file, "level file")->required();
    command->add_option("--keys", options->keys, "key tokens, as for replay")->required();
    command->add_option("-o,--output", options->output, "WAV file to write: 48 kHz stereo")
        ->required();
    command->add_option("--effects", options->effects,
                        "folder of the effect files (default: the game's own)");
    command->add_flag("--hrtf", options->hrtf, "mix for headphones with OpenAL Soft's HRTF");
    // Bad arguments are caught before the level or the sound device is opened. The callback's copy
    // of the shared pointer keeps the bound option fields alive until it runs.
    command->callback([options, &status] {
        if (!OutputNamed("sound", options->output)) {
            status = kExitBadArguments;
            return;
        }
        std::string error;
        auto runs = ParseReplayKeys(options->keys, error);
        if (!runs) {
            std::fprintf(stderr, "corvennel-tool sound: %s\n", error.c_str());
            status = kExitBadArguments;
            return;
        }
        status = Sound(*options, *runs);
    });
}

} // namespace corvennel::tool
