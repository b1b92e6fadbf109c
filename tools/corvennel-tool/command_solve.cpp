/*
 * Adds the solve command, which loads a level, has SolveLevel look for a way to the exit and
 * prints the keys that walk it. A level without a solution gives kExitBadLevel, the same status as
 * one that does not load.
 */
#include "commands.h"
#include "replay_keys.h"
#include "tool_level.h"

#include "game/level_solver.h"

#include <cstdio>
#include <memory>

namespace corvennel::tool {

namespace {

int Solve(const std::string& file) {
    auto state = std::make_unique<GameState>();
    if (!LoadLevelForTool(*state, file)) {
        return kExitBadLevel;
    }
    const auto solution = SolveLevel(*state);
    if (!solution) {
        std::fprintf(stderr, "%s: found no way to the exit\n", file.c_str());
        return kExitBadLevel;
    }
    // Only the keys go to stdout, so the output can be handed straight to "replay --keys"; the
    // summary goes to stderr.
    std::printf("%s\n", FormatReplayKeys(solution->runs).c_str());
    std::fprintf(stderr, "%s: way=%d cells passes=%lld\n", file.c_str(), solution->pathCells,
                 static_cast<long long>(solution->passes));
    return kExitOk;
}

} // namespace

void AddSolveCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand(
        "solve",
        "Find keys that walk from the entrance to the exit, in the syntax of \"replay --keys\"");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "level file")->required();
    command->callback([file, &status] { status = Solve(*file); });
}

} // namespace corvennel::tool
