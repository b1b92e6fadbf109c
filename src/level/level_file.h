#pragma once

#include "level/level_data.h"
#include "level/level_file_error.h"
#include "level/safe_file_write.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corvennel {

// Parses the text of a level file: 40 406 whole numbers, one per line, in file
// order. Commas and blanks also separate values; lines after the colour are not
// read, and the values must all lie within the first kMaxLevelTextBytes bytes.
// On success `out` holds every value; on failure `out` is left as it was.
bool ParseLevelText(std::string_view text, LevelData& out, LevelFileError* error = nullptr);

// The exact text the game writes for `data`: one value per line, CR LF after each.
std::string FormatLevelText(const LevelData& data);

// Reads a level file; all or nothing, as ParseLevelText. Only a regular file is
// read (a link to one is followed); a FIFO, device or directory is refused at
// once, without waiting on it. The file is read as it is parsed, up to the
// first fault or the colour, so a huge file costs no more than a level.
bool ReadLevelFile(const std::filesystem::path& path, LevelData& out,
                   LevelFileError* error = nullptr);

// Writes `data` to `path` with SaveFileSafely: the old file survives any
// failure, a link is written through, and anything but a regular file at
// `path` is refused. On failure no temporary file stays behind.
bool WriteLevelFile(const std::filesystem::path& path, const LevelData& data,
                    SaveError* error = nullptr, FileFlush flush = FileFlush::ToDisk,
                    const SaveStepObserver& observer = {});

} // namespace corvennel
