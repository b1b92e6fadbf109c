#pragma once

#include <filesystem>
#include <string>

namespace corvennel {

// Where and why a level file could not be read or written. `line` is the
// 1-based line of the file, or 0 when the file itself could not be opened;
// `file` is the file read, empty for a level's text read from memory.
struct LevelFileError {
    int line = 0;
    std::string reason;
    std::filesystem::path file;
};

// Where and why, as a sentence for a message box: "maze4.lvgrd, line 12501:
// the file ends after 12500 values; a level has 40406." The file goes by its
// name alone; line 0 and an empty file name are left out.
std::string LevelFileErrorSentence(const LevelFileError& error);

} // namespace corvennel
