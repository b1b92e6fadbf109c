#include "music/fluidsynth/playable_midi.h"

#include "level/utf8_path.h"
#include "music/fluidsynth/fluid_handles.h"

#include <fluidsynth.h>

#include <array>
#include <fstream>
#include <iterator>

namespace corvennel {
namespace {

// Frames the trial synthesizer renders so that its player reads the file (one block).
constexpr int kTrialFrames = 64;
// Voices of the trial synthesizer.
constexpr int kTrialVoices = 1;

std::optional<std::vector<char>> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// FluidSynth parses a track only when its player first runs, inside rendering.
// A silent trial synthesizer (no SoundFont, no audio output) runs the player
// for one block: a file that parsed is playing, one that did not is done.
bool PlayerAcceptsMidi(const std::vector<char>& bytes) {
    FluidSettings settings(new_fluid_settings());
    if (!settings) {
        return false;
    }
    // With no SoundFont the trial sounds no voice; a small voice pool makes it quick to create.
    fluid_settings_setint(settings.get(), "synth.polyphony", kTrialVoices);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    FluidSynth synth(new_fluid_synth(settings.get()));
    if (!synth) {
        return false;
    }
    FluidPlayer player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), bytes.data(), bytes.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        return false;
    }
    std::array<float, 2 * kTrialFrames> samples{};
    fluid_synth_write_float(synth.get(), kTrialFrames, samples.data(), 0, 2, samples.data(), 1, 2);
    const bool playing = fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING;
    fluid_player_stop(player.get());
    return playing;
}

} // namespace

std::optional<std::vector<char>> ReadPlayableMidi(const std::filesystem::path& midiFile) {
    SilenceFluidSynthLog();
    if (!fluid_is_midifile(Utf8Of(midiFile).c_str())) {
        return std::nullopt;
    }
    auto bytes = ReadWholeFile(midiFile);
    if (!bytes || !PlayerAcceptsMidi(*bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace corvennel
