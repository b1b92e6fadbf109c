/*
 * Adds the replay command, which plays a level with a fixed list of key runs and prints where the
 * player ends up. The callback parses the key text first, so bad keys give kExitBadArguments
 * before the level is loaded; Replay then feeds each run's keys to RunPass through the silent
 * services, one call per pass. Play ends at the exit or when the runs are used up, and both give
 * kExitOk: only the printed exit=yes or exit=no tells them apart.
 */
#include "commands.h"
#include "replay_keys.h"
#include "tool_level.h"

#include "game/game_pass.h"
#include "game/movement.h"
#include "game/silent_pass_services.h"

#include <cstdio>
#include <memory>

namespace corvennel::tool {

namespace {

int Replay(const std::string& file, const std::vector<KeyRun>& runs) {
    auto state = std::make_unique<GameState>();
    if (!LoadLevelForTool(*state, file)) {
        return kExitBadLevel;
    }
    BeginPlay(*state);
    UpdatePlayerCell(*state);
    SilentPassServices services;
    std::int64_t passes = 0;
    bool exitReached = false;
    for (const KeyRun& run : runs) {
        services.keys = run.keys;
        for (std::int64_t i = 0; i < run.passes && !exitReached; ++i) {
            exitReached = RunPass(*state, services).exitReached;
            // Counts passes played, not passes asked for, and includes the one that reaches the
            // exit: "U*20" that gets there on its 12th pass prints pass=12.
            ++passes;
        }
    }
    // Nine significant digits are enough to tell any two floats apart, so even the smallest
    // difference between two replays shows in the line.
    std::printf("pass=%lld x=%.9g y=%.9g heading=%.9g cell=%d,%d exit=%s\n",
                static_cast<long long>(passes), static_cast<double>(state->PlayerX),
                static_cast<double>(state->PlayerY), static_cast<double>(state->Heading),
                state->PlayerCellX, state->PlayerCellY, exitReached ? "yes" : "no");
    return kExitOk;
}

} // namespace

void AddReplayCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand(
        "replay", "Play a level without a window, holding the given keys pass by pass");
    auto file = std::make_shared<std::string>();
    auto keys = std::make_shared<std::string>();
    command->add_option("FILE", *file, "level file")->required();
    command
        ->add_option(
            "--keys", *keys,
            "key tokens such as \"U*20 L UR*3 UE*2 -\": L, R turn, U, D walk, Q, E "
            "step sideways left and right, - no key; then M+T or M-T turns T half-degrees as "
            "the mouse would; *N repeats")
        ->required();
    command->callback([file, keys, &status] {
        std::string error;
        auto runs = ParseReplayKeys(*keys, error);
        if (!runs) {
            std::fprintf(stderr, "corvennel-tool replay: %s\n", error.c_str());
            status = kExitBadArguments;
            return;
        }
        status = Replay(*file, *runs);
    });
}

} // namespace corvennel::tool
