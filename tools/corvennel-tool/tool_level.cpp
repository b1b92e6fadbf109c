#include "tool_level.h"

#include "game/load_level.h"
#include "level/utf8_path.h"

#include <cstdio>

namespace corvennel::tool {

bool LoadLevelForTool(GameState& state, const std::string& file) {
    LevelFileError error;
    if (LoadLevelFile(state, PathFromUtf8(file), &error)) {
        return true;
    }
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), error.line, error.reason.c_str());
    return false;
}

} // namespace corvennel::tool
