#include "music/fluidsynth/playable_midi.h"

#include "music/fluidsynth/fluid_handles.h"
#include "music/midi_structure.h"

#include <fluidsynth.h>

#include <array>
#include <fstream>
#include <system_error>

namespace corvennel {
namespace {

// Frames the trial synthesizer renders so that its player reads the file (one block).
constexpr int kTrialFrames = 64;
// Voices of the trial synthesizer.
constexpr int kTrialVoices = 1;

// The bytes of a regular file of at most kMaxMidiFileBytes. The look before
// the open keeps a FIFO or device in a track's place from holding the game.
std::optional<std::vector<char>> ReadTrackFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > kMaxMidiFileBytes || error) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<char> bytes(kMaxMidiFileBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Whether `bytes` hold a MIDI file whose structure FluidSynth's parser can walk
// to its end: a damaged chunk list can send that parser round for ever.
bool WellFormed(const std::vector<char>& bytes) {
    return IsWellFormedMidi({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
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
    auto bytes = ReadTrackFile(midiFile);
    if (!bytes || !WellFormed(*bytes) || !PlayerAcceptsMidi(*bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace corvennel
