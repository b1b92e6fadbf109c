#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>

namespace corvennel {

struct AlDeviceCloser {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
// An open playback or loopback device, closed when it goes.
using AlDevice = std::unique_ptr<ALCdevice, AlDeviceCloser>;

struct AlContextDestroyer {
    void operator()(ALCcontext* context) const;
};
// A context of a device, no longer current and destroyed when it goes.
using AlContext = std::unique_ptr<ALCcontext, AlContextDestroyer>;

// One OpenAL source or buffer name, deleted when it goes (with its
// context current).
class AlSource {
  public:
    AlSource();
    ~AlSource();
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;
    ALuint Name() const { return name_; }

  private:
    ALuint name_ = 0;
};

class AlBuffer {
  public:
    AlBuffer() = default;
    explicit AlBuffer(ALuint name) : name_(name) {}
    ~AlBuffer();
    AlBuffer(AlBuffer&& other) noexcept : name_(other.name_) { other.name_ = 0; }
    AlBuffer& operator=(AlBuffer&& other) noexcept;
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ALuint Name() const { return name_; }
    bool Loaded() const { return name_ != 0; }

  private:
    ALuint name_ = 0;
};

} // namespace corvennel
