#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvennel::soundgen {

// Frames a second of every effect: what the game's offline mix runs at, so
// that no effect is resampled there.
inline constexpr int kSampleRate = 48000;

// Writes `samples` (-1 to 1, clipped) as a mono 16-bit PCM WAV file with the
// plain 44-byte header, the same bytes on every machine. False, with `error`
// saying why, when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<double>& samples,
              std::string& error);

} // namespace corvennel::soundgen
