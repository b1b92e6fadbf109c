#pragma once

#include "music/fluidsynth/fluid_handles.h"
#include "music/music_backend.h"
#include "platform/sound_defaults.h"

#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace corvennel {

// Where the synthesizer's sound goes.
enum class AudioOutput {
    Device,  // the machine's sound device, rendered on FluidSynth's own audio thread
    Offline, // nowhere until RenderOffline pulls it; for tests
};

struct FluidSynthOptions {
    AudioOutput output = AudioOutput::Device;
    // Audio drivers tried in order; the first that opens is kept.
    std::vector<std::string> audioDrivers = DefaultAudioDrivers();
    // SoundFonts tried in order; empty means FluidSynth's default, then the usual system ones.
    std::vector<std::filesystem::path> soundFonts;
    // Runs on Prepare's thread before it makes the synthesizer, so that tests
    // can hold a preparation while it runs.
    std::function<void()> beforePreparing;
};

// The game's MIDI player over FluidSynth. The synthesizer and its SoundFont
// are made on the first Init and kept for the whole run; Init opens the audio
// output and Close lets it go. No sound device or no SoundFont means silence:
// every call still succeeds, and Load still checks its file.
class FluidSynthBackend final : public MusicBackend {
  public:
    explicit FluidSynthBackend(FluidSynthOptions options = {});
    ~FluidSynthBackend() override;
    FluidSynthBackend(const FluidSynthBackend&) = delete;
    FluidSynthBackend& operator=(const FluidSynthBackend&) = delete;

    // Starts making the synthesizer and loading its SoundFont on a thread of
    // its own, so that the slow load overlaps the rest of the program's start;
    // the first call that needs them waits for it to finish.
    void Prepare();

    void Init() override;
    bool Load(const std::filesystem::path& midiFile) override;
    void Play() override;
    void Stop() override;
    void Close() override;
    bool HasPlayer() const override { return hasPlayer_; }
    // Scales the game's synthesizer gain; a synthesizer still being prepared
    // takes it up once made, and nothing waits for it.
    void SetVolume(float volume) override;

    // Whether Init opened a sound device; false means the music plays in silence.
    bool HasAudioOutput() const { return driver_ != nullptr; }
    // Whether a SoundFont is loaded, so that notes make a sound.
    bool HasSoundFont() const {
        AwaitPrepared();
        return hasSoundFont_;
    }
    // Frames per second of the synthesizer's sound.
    int SampleRate() const;
    // Offline output only: renders the next frames of sound, stereo samples
    // interleaved left and right, moving the track on by that much time.
    std::vector<float> RenderOffline(int frames);

  private:
    void EnsureSynth();
    void ApplyVolume();
    void MakeSynth();
    void AwaitPrepared() const;
    void LoadSoundFont();
    void OpenAudioOutput();
    void ForgetTrackPlayer();
    static int RenderForDriver(void* backend, int frames, int effectCount, float* effects[],
                               int outputCount, float* outputs[]);

    FluidSynthOptions options_;
    // The synthesizer being made by Prepare, until someone waits for it.
    mutable std::future<void> prepared_;
    FluidSettings settings_;
    FluidSynth synth_;
    // The running track; made and dropped only while renderMutex_ is held.
    FluidPlayer player_;
    FluidAudioDriver driver_;
    // The loaded MIDI file, kept so that every Play starts it afresh.
    std::vector<char> track_;
    bool hasPlayer_ = false;
    bool hasSoundFont_ = false;
    float volume_ = 1;
    // Held by the audio thread while it renders and by the game thread while it
    // swaps players, since FluidSynth must not render while a player comes or goes.
    std::mutex renderMutex_;
};

} // namespace corvennel
