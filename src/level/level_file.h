#pragma once

#include "level/level_data.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corvennel {

// Where and why a level file could not be read or written. `line` is the
// 1-based line of the file, or 0 when the file itself could not be opened.
struct LevelFileError {
    int line = 0;
    std::string reason;
};

// Parses the text of a level file: 40 406 whole numbers, one per line, in file
// order. Commas and blanks also separate values; lines after the colour are not
// read. On success `out` holds every value; on failure `out` is left as it was.
bool ParseLevelText(std::string_view text, LevelData& out, LevelFileError* error = nullptr);

// The exact text the game writes for `data`: one value per line, CR LF after each.
std::string FormatLevelText(const LevelData& data);

// Reads a whole level file; all or nothing, as ParseLevelText.
bool ReadLevelFile(const std::filesystem::path& path, LevelData& out,
                   LevelFileError* error = nullptr);

// Writes `data` to `path` so that the old file survives any failure: the text
// goes to a temporary file in the same directory, which replaces `path` only
// once every byte is written. On failure the temporary file is removed.
bool WriteLevelFile(const std::filesystem::path& path, const LevelData& data,
                    std::string* error = nullptr);

} // namespace corvennel
