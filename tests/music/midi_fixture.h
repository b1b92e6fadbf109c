#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvennel {

// Ticks per quarter note of the fixture tunes; at the default 120 beats a
// minute a quarter note lasts half a second.
inline constexpr int kFixtureTicksPerQuarter = 96;

// A standard MIDI file of one track: a piano plays the given notes one after
// another, each a quarter note long, then the track ends.
std::vector<char> MelodyMidi(const std::vector<int>& notes);

// Writes bytes to a file, replacing it.
void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes);
void WriteBytes(const std::filesystem::path& file, const std::string& text);

// A fresh empty directory under the system's temporary directory, removed when it goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace corvennel
