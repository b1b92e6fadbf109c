#include "music/fluidsynth/fluidsynth_backend.h"

#include "music/fluidsynth/playable_midi.h"
#include "music/fluidsynth/soundfont_search.h"
#include "music/fluidsynth/synth_settings.h"
#include "platform/utf8_path.h"

#include <fluidsynth.h>

#include <system_error>
#include <utility>

namespace corvennel {
namespace {

// ALSA reaches sound cards through these device nodes; without them it has
// nothing to open and would only print its complaints to the terminal.
bool DriverMayOpen(const std::string& driver) {
    std::error_code error;
    return driver != "alsa" || std::filesystem::exists("/dev/snd", error);
}

std::filesystem::path FluidDefaultSoundFont(fluid_settings_t* settings) {
    char* name = nullptr;
    if (fluid_settings_getstr_default(settings, "synth.default-soundfont", &name) != FLUID_OK ||
        name == nullptr) {
        return {};
    }
    return name;
}

} // namespace

FluidSynthBackend::FluidSynthBackend(FluidSynthOptions options) : options_(std::move(options)) {
    SilenceFluidSynthLog();
}

FluidSynthBackend::~FluidSynthBackend() {
    AwaitPrepared();
    // The audio thread must end before the player and the synthesizer go.
    driver_.reset();
    player_.reset();
}

void FluidSynthBackend::Init() {
    Close();
    EnsureSynth();
    if (options_.output == AudioOutput::Device) {
        OpenAudioOutput();
    }
    hasPlayer_ = true;
}

bool FluidSynthBackend::Load(const std::filesystem::path& midiFile) {
    auto bytes = ReadPlayableMidi(midiFile);
    std::lock_guard lock(renderMutex_);
    ForgetTrackPlayer();
    track_ = bytes ? std::move(*bytes) : std::vector<char>();
    return bytes.has_value();
}

void FluidSynthBackend::Play() {
    if (!hasPlayer_ || !synth_ || track_.empty()) {
        return;
    }
    std::lock_guard lock(renderMutex_);
    // A fresh player starts the track at its beginning whatever the last one did.
    ForgetTrackPlayer();
    FluidPlayer player(new_fluid_player(synth_.get()));
    if (!player || fluid_player_add_mem(player.get(), track_.data(), track_.size()) != FLUID_OK) {
        return;
    }
    fluid_player_set_loop(player.get(), 1); // once through, never repeated
    fluid_player_play(player.get());
    player_ = std::move(player);
}

void FluidSynthBackend::Stop() {
    std::lock_guard lock(renderMutex_);
    ForgetTrackPlayer();
}

void FluidSynthBackend::Close() {
    // Not under renderMutex_: ending the audio thread waits for its last render.
    driver_.reset();
    std::lock_guard lock(renderMutex_);
    ForgetTrackPlayer();
    hasPlayer_ = false;
}

int FluidSynthBackend::SampleRate() const {
    AwaitPrepared();
    double rate = 44100.0;
    if (settings_) {
        fluid_settings_getnum(settings_.get(), "synth.sample-rate", &rate);
    }
    return static_cast<int>(rate);
}

std::vector<float> FluidSynthBackend::RenderOffline(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames), 0.0f);
    if (options_.output != AudioOutput::Offline || frames <= 0) {
        return samples;
    }
    AwaitPrepared();
    std::lock_guard lock(renderMutex_);
    if (!synth_) {
        return samples;
    }
    fluid_synth_write_float(synth_.get(), frames, samples.data(), 0, 2, samples.data(), 1, 2);
    return samples;
}

void FluidSynthBackend::Prepare() {
    if (!synth_ && !prepared_.valid()) {
        prepared_ = std::async(std::launch::async, [this] {
            if (options_.beforePreparing) {
                options_.beforePreparing();
            }
            MakeSynth();
        });
    }
}

void FluidSynthBackend::AwaitPrepared() const {
    if (prepared_.valid()) {
        prepared_.get();
    }
}

void FluidSynthBackend::EnsureSynth() {
    AwaitPrepared();
    if (!synth_) {
        MakeSynth();
    }
    ApplyVolume();
}

void FluidSynthBackend::SetVolume(float volume) {
    volume_ = volume;
    // While Prepare's thread makes the synthesizer, EnsureSynth applies it.
    if (!prepared_.valid()) {
        ApplyVolume();
    }
}

void FluidSynthBackend::ApplyVolume() {
    if (synth_) {
        fluid_synth_set_gain(synth_.get(), static_cast<float>(kSynthGain * volume_));
    }
}

void FluidSynthBackend::MakeSynth() {
    settings_.reset(new_fluid_settings());
    if (!settings_) {
        return;
    }
    ApplyGameSynthSettings(settings_.get());
    synth_.reset(new_fluid_synth(settings_.get()));
    if (synth_) {
        LoadSoundFont();
    }
}

void FluidSynthBackend::LoadSoundFont() {
    auto fonts = options_.soundFonts.empty()
                     ? DefaultSoundFonts(FluidDefaultSoundFont(settings_.get()))
                     : options_.soundFonts;
    for (const auto& font : fonts) {
        std::error_code error;
        // FluidSynth takes UTF-8 file names on every platform.
        const std::string name = Utf8Of(font);
        if (std::filesystem::is_regular_file(font, error) && fluid_is_soundfont(name.c_str()) &&
            fluid_synth_sfload(synth_.get(), name.c_str(), 1) != FLUID_FAILED) {
            hasSoundFont_ = true;
            return;
        }
    }
}

void FluidSynthBackend::OpenAudioOutput() {
    if (!synth_) {
        return;
    }
    for (const auto& driver : options_.audioDrivers) {
        if (!DriverMayOpen(driver) ||
            fluid_settings_setstr(settings_.get(), "audio.driver", driver.c_str()) != FLUID_OK) {
            continue;
        }
        driver_.reset(new_fluid_audio_driver2(settings_.get(), RenderForDriver, this));
        if (driver_) {
            return;
        }
    }
}

void FluidSynthBackend::ForgetTrackPlayer() {
    player_.reset();
    if (synth_) {
        // Silences every voice at once and resets the channels, so no note hangs;
        // only the reverb of the last notes fades out.
        fluid_synth_system_reset(synth_.get());
    }
}

int FluidSynthBackend::RenderForDriver(void* backend, int frames, int /*effectCount*/,
                                       float* /*effects*/[], int outputCount, float* outputs[]) {
    auto& self = *static_cast<FluidSynthBackend*>(backend);
    std::lock_guard lock(self.renderMutex_);
    // Reverb and chorus are mixed straight into the two output channels.
    return fluid_synth_process(self.synth_.get(), frames, outputCount, outputs, outputCount,
                               outputs);
}

} // namespace corvennel
