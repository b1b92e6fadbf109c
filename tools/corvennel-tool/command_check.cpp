/*
 * Adds the check command, which loads a level through the tool's loader and prints one line with
 * its entrance, exit, colour, wall count and whether the exit can be reached. A level that does
 * not load gives kExitBadLevel. An exit out of reach is only reported as reachable=no and still
 * gives kExitOk, so a script has to read the line.
 */
#include "commands.h"
#include "tool_level.h"

#include "level/reachability.h"

#include <cstdio>
#include <memory>

namespace corvennel::tool {

namespace {

// Counts the cells with a code above zero; zero and negative codes are not walls here.
int CountWalls(const LevelGrid& grid) {
    int walls = 0;
    for (std::int16_t code : grid.cells) {
        walls += code > 0 ? 1 : 0;
    }
    return walls;
}

int Check(const std::string& file) {
    auto state = std::make_unique<GameState>();
    if (!LoadLevelForTool(*state, file)) {
        return kExitBadLevel;
    }
    const bool reachable = CellReachable(state->GameGrid, state->EntranceX, state->EntranceY,
                                         state->ExitX, state->ExitY);
    std::printf("ok entrance=%d,%d exit=%d,%d colour=0x%06X walls=%d reachable=%s\n",
                state->EntranceX, state->EntranceY, state->ExitX, state->ExitY,
                static_cast<unsigned>(state->lgMazeColor), CountWalls(state->GameGrid),
                reachable ? "yes" : "no");
    return kExitOk;
}

} // namespace

void AddCheckCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand("check", "Read a level file as the game does and sum it up");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "level file")->required();
    command->callback([file, &status] { status = Check(*file); });
}

} // namespace corvennel::tool
