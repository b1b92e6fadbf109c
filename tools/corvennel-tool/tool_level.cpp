#include "tool_level.h"

#include "game/load_level.h"

#include <cstdio>

namespace corvennel::tool {

bool LoadLevelForTool(GameState& state, const std::string& file) {
    LevelFileError error;
    if (LoadLevelFile(state, file, &error)) {
        return true;
    }
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), error.line, error.reason.c_str());
    return false;
}

} // namespace corvennel::tool
