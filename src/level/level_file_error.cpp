#include "level/level_file_error.h"

#include "platform/utf8_path.h"

namespace corvennel {

std::string LevelFileErrorSentence(const LevelFileError& error) {
    std::string where = Utf8Of(error.file.filename());
    if (error.line > 0) {
        where += (where.empty() ? "line " : ", line ") + std::to_string(error.line);
    }
    const std::string reason = error.reason + ".";
    return where.empty() ? reason : where + ": " + reason;
}

} // namespace corvennel
