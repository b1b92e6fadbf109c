#pragma once

#include "song.h"

#include <filesystem>
#include <string>

namespace corvennel::musicgen {

// Writes `song` as a standard MIDI file of format 1: a first track with the
// title, the 4/4 metre and the tempo, then one track per part. The same song
// always gives the same bytes. On failure `error` says why.
bool WriteSong(const Song& song, const std::filesystem::path& path, std::string& error);

} // namespace corvennel::musicgen
