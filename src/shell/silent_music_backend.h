#pragma once

#include "music/music_backend.h"

#include <system_error>

namespace corvennel {

// A MIDI player that plays nothing: used when no real one can be made. A track
// "loads" when its file exists, so the game's level changes behave as with sound.
class SilentMusicBackend : public MusicBackend {
  public:
    void Init() override { hasPlayer_ = true; }
    bool Load(const std::filesystem::path& midiFile) override {
        std::error_code error;
        return std::filesystem::is_regular_file(midiFile, error);
    }
    void Play() override {}
    void Stop() override {}
    void Close() override { hasPlayer_ = false; }
    bool HasPlayer() const override { return hasPlayer_; }
    void SetVolume(float) override {}

  private:
    bool hasPlayer_ = false;
};

} // namespace corvennel
