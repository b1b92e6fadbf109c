#pragma once

#include "sound/sound_backend.h"

#include <functional>
#include <future>
#include <memory>
#include <string>

namespace corvennel {

// A sound backend as its opening leaves it: the backend, or none, and what
// went wrong in one line (empty when nothing did).
struct OpenedSound {
    std::unique_ptr<SoundBackend> backend;
    std::string problem;
};

// The game's sound while its device opens on a thread of its own: opening a
// device can take a while (a sound server that does not answer), and play
// never waits for it. Until it is open every call is dropped, but for the
// volume, which is applied once it opens; the listener and the exit's call
// are placed anew each pass anyway.
class DeferredSound final : public SoundBackend {
  public:
    // Starts `open` on its own thread; `tell` hears its problem, once, on the
    // thread that uses the sound.
    DeferredSound(std::function<OpenedSound()> open, std::function<void(const std::string&)> tell);
    ~DeferredSound() override;
    DeferredSound(const DeferredSound&) = delete;
    DeferredSound& operator=(const DeferredSound&) = delete;

    // The opened backend, or none while it opens or when it could not.
    SoundBackend* Opened();

    void PlaceListener(const ViewPose& pose) override;
    void PlayAt(SoundEffect effect, WorldPoint at) override;
    void PlayAtListener(SoundEffect effect) override;
    void PlaceExitCall(const ExitCallPlacement& call) override;
    void SetVolume(float volume) override;

  private:
    std::future<OpenedSound> opening_;
    std::function<void(const std::string&)> tell_;
    OpenedSound opened_;
    float volume_ = 1;
};

} // namespace corvennel
