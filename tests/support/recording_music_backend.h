#pragma once

#include "music/music_backend.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace corvennel::testing {

// A music player that writes down every call, as "music init", "music load
// <file name>", "music play", "music stop" and "music close", and fails the
// loads of chosen file names. It writes into its own list or into a log shared
// with other fakes, so the order of steps across them can be asserted.
class RecordingMusicBackend final : public MusicBackend {
  public:
    RecordingMusicBackend() : calls(ownCalls_) {}
    explicit RecordingMusicBackend(std::vector<std::string>& log) : calls(log) {}
    RecordingMusicBackend(const RecordingMusicBackend&) = delete;
    RecordingMusicBackend& operator=(const RecordingMusicBackend&) = delete;

    void Init() override;
    bool Load(const std::filesystem::path& midiFile) override;
    void Play() override;
    void Stop() override;
    void Close() override;
    bool HasPlayer() const override { return hasPlayer; }
    // Keeps the volume in `volume` without writing a call down: it changes
    // no track.
    void SetVolume(float newVolume) override { volume = newVolume; }

    // How many calls of exactly `call` (such as "music stop") were written down.
    int Count(const std::string& call) const;

    std::vector<std::string>& calls;
    std::set<std::string> failingFiles;
    std::filesystem::path loadedFrom;
    bool hasPlayer = false;
    float volume = 1;

  private:
    std::vector<std::string> ownCalls_;
};

} // namespace corvennel::testing
