#pragma once

#include <string>

namespace corvennel {

// Where and why a level file could not be read or written. `line` is the
// 1-based line of the file, or 0 when the file itself could not be opened.
struct LevelFileError {
    int line = 0;
    std::string reason;
};

} // namespace corvennel
