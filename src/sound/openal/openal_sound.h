#pragma once

#include "sound/openal/openal_handles.h"
#include "sound/sound_backend.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corvennel {

// Frames a second of the offline mix: what the tool writes and tests hear.
inline constexpr int kLoopbackRate = 48000;

// The game's sound over OpenAL Soft. Positions in the level become OpenAL
// units of one cell, the listener stands at the player facing the heading,
// and sounds fade with distance beyond a cell. The exit's call ignores
// distance: its loudness comes from the path, set by the game.
class OpenAlSound final : public SoundBackend {
  public:
    // Opens the sound device (`deviceName`, or the system's default when
    // empty) with the effects of `effectsFolder`. HRTF follows the player's
    // OpenAL configuration. Without a device nothing plays: see Problem.
    static std::unique_ptr<OpenAlSound> OpenDevice(const std::filesystem::path& effectsFolder,
                                                   const std::string& deviceName = {});
    // A loopback device that mixes only when Render asks, in stereo floats at
    // kLoopbackRate; HRTF only when `hrtf`, so that offline mixes are alike
    // on every machine.
    static std::unique_ptr<OpenAlSound> OpenLoopback(const std::filesystem::path& effectsFolder,
                                                     bool hrtf = false);
    ~OpenAlSound() override;
    OpenAlSound(const OpenAlSound&) = delete;
    OpenAlSound& operator=(const OpenAlSound&) = delete;

    // Whether a device is open; when not, every call is silent.
    bool IsOpen() const { return context_ != nullptr; }
    // What went wrong in one line: no device, or the effect files that could
    // not be read (those stay silent). Empty when all is well.
    const std::string& Problem() const { return problem_; }
    // Loopback only: the next `frames` of the mix, left and right interleaved.
    std::vector<float> Render(int frames);

    void PlaceListener(const ViewPose& pose) override;
    void PlayAt(SoundEffect effect, WorldPoint at) override;
    void PlayAtListener(SoundEffect effect) override;
    void PlaceExitCall(const ExitCallPlacement& call) override;
    void SetVolume(float volume) override;

  private:
    // Voices for the one-shot effects: more than a pass ever starts at once.
    static constexpr int kVoices = 8;

    OpenAlSound() = default;
    // With the device open: the context, the effects and the sources.
    void Start(const std::filesystem::path& effectsFolder, const ALCint* attributes);
    void LoadEffects(const std::filesystem::path& effectsFolder);
    // Makes this sound's context the current one: OpenAL keeps one per process.
    bool Use() const;
    // A voice free to play, or the one that started longest ago.
    ALuint FreeVoice();
    void StartVoice(SoundEffect effect, ALuint voice);

    AlDevice device_;
    AlContext context_;
    bool loopback_ = false;
    std::string problem_;
    std::array<AlBuffer, 7> buffers_;
    std::unique_ptr<AlSource[]> voices_;
    int nextVoice_ = 0;
    std::unique_ptr<AlSource> exitCall_;
    bool exitCallPlaying_ = false;
    bool exitCallFading_ = false; // at no gain, to be paused when next unheard
};

} // namespace corvennel
