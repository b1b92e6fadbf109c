#include "tool_level.h"

#include "game/load_level.h"
#include "level/level_file_name.h"
#include "platform/utf8_path.h"

#include <cstdio>
#include <system_error>

namespace corvennel::tool {

namespace {

// The file the game plays for `file`: a level file named in one spelling
// stands for whichever of its spellings in that folder the game would take.
std::filesystem::path FileTheGamePlays(const std::filesystem::path& file) {
    const auto level = LevelOfFileName(Utf8Of(file.filename()));
    if (!level) {
        return file;
    }
    const std::filesystem::path folder = file.parent_path();
    const std::filesystem::path found =
        FindLevelFile(folder.empty() ? "." : folder, *level, LevelNameSpelling::Game);
    std::error_code error;
    if (found.filename() == file.filename() || !std::filesystem::is_regular_file(found, error)) {
        return file;
    }
    return folder / found.filename();
}

} // namespace

bool LoadLevelForTool(GameState& state, const std::string& file) {
    const std::filesystem::path given = PathFromUtf8(file);
    const std::filesystem::path played = FileTheGamePlays(given);
    const std::string shown = played == given ? file : Utf8Of(played);
    if (played != given) {
        std::fprintf(stderr,
                     "%s: reading %s instead, the newer file of that level, as the game does\n",
                     file.c_str(), shown.c_str());
    }
    LevelFileError error;
    if (LoadLevelFile(state, played, &error)) {
        return true;
    }
    std::fprintf(stderr, "%s:%d: %s\n", shown.c_str(), error.line, error.reason.c_str());
    return false;
}

} // namespace corvennel::tool
