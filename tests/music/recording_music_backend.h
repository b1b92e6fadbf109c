#pragma once

#include "music/music_backend.h"

#include <set>
#include <string>
#include <vector>

namespace corvennel {

// A music backend that writes down every call, as "Init", "Load <file name>",
// "Play", "Stop" and "Close", and fails the loads of chosen file names.
class RecordingMusicBackend final : public MusicBackend {
  public:
    void Init() override {
        calls.push_back("Init");
        hasPlayer = true;
    }
    bool Load(const std::filesystem::path& midiFile) override {
        calls.push_back("Load " + midiFile.filename().string());
        loadedFrom = midiFile.parent_path();
        return !failingFiles.contains(midiFile.filename().string());
    }
    void Play() override { calls.push_back("Play"); }
    void Stop() override { calls.push_back("Stop"); }
    void Close() override {
        calls.push_back("Close");
        hasPlayer = false;
    }
    bool HasPlayer() const override { return hasPlayer; }

    std::vector<std::string> calls;
    std::set<std::string> failingFiles;
    std::filesystem::path loadedFrom;
    bool hasPlayer = false;
};

} // namespace corvennel
