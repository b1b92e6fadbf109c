// corvennel-tool map: plays a level without a window, holding the given keys
// pass by pass as `replay` does, and draws the map of what the player has
// explored by then, as the game shows it over the view, into a PNG file.
#include "commands.h"
#include "png_output.h"
#include "replay_keys.h"
#include "tool_level.h"

#include "game/explored_map.h"
#include "game/game_pass.h"
#include "game/movement.h"
#include "game/silent_pass_services.h"
#include "render/render_state.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace corvennel::tool {

namespace {

// The defaults for cellSize and scale stand when their options are not given; the three texts come
// from required options.
struct MapOptions {
    std::string file;
    std::string keys;
    int cellSize = kMapCellSizes[kFirstMapZoom];
    int scale = 1;
    std::string output;
};

int DrawMap(const MapOptions& options, const std::vector<KeyRun>& runs) {
    auto state = std::make_unique<GameState>();
    if (!LoadLevelForTool(*state, options.file)) {
        return kExitBadLevel;
    }
    // Replay and Sound open with the same two calls before their first pass, so the same keys
    // start from the same state in all three commands.
    BeginPlay(*state);
    UpdatePlayerCell(*state);
    SilentPassServices services;
    bool exitReached = false;
    for (const KeyRun& run : runs) {
        services.keys = run.keys;
        // Reaching the exit ends this loop, and the runs still to come then play no pass at all.
        // With runs of 20 and 3 passes and the exit reached on the 5th, 5 passes are played.
        for (std::int64_t i = 0; i < run.passes && !exitReached; ++i) {
            exitReached = RunPass(*state, services).exitReached;
        }
    }
    const int width = kViewWidth * options.scale;
    const int height = kViewHeight * options.scale;
    // One value per pixel, with no padding between rows: scale 2 gives 1080 x 640, or 691200
    // pixels. The cast comes before the product so that it is worked out in std::size_t.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    DrawExploredMap(*state, PoseOf(*state), options.cellSize, pixels.data(), width, width, height,
                    options.scale);
    std::string error;
    if (!WritePng32(options.output, pixels.data(), width, width, height, error)) {
        std::fprintf(stderr, "%s: cannot write the picture: %s\n", options.output.c_str(),
                     error.c_str());
        return kExitBadLevel;
    }
    return kExitOk;
}

} // namespace

void AddMapCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand(
        "map", "Play a level without a window, holding the given keys pass by pass, and draw "
               "the map of what was explored into a PNG file");
    auto options = std::make_shared<MapOptions>();
    command->add_option("FILE", options->file, "level file")->required();
    command->add_option("--keys", options->keys, "key tokens, as \"replay --keys\" takes them")
        ->required();
    // The accepted sizes are taken from kMapCellSizes itself, so a zoom added there is accepted
    // here too. --scale is separate and is handed to DrawExploredMap beside the cell size.
    command
        ->add_option("--cell", options->cellSize,
                     "pixels a cell spans on the map: one of the game's zooms")
        ->check(CLI::IsMember(std::vector<int>(kMapCellSizes.begin(), kMapCellSizes.end())));
    command->add_option("--scale", options->scale, "window size: 1, 2 or 3 times 540 x 320")
        ->check(CLI::Range(1, 3));
    command->add_option("-o,--output", options->output, "PNG file to write")->required();
    // The output name and the keys are checked before the level is loaded, so a mistake in either
    // gives kExitBadArguments without a pass being played. From DrawMap on, a level that does not
    // load and a picture that cannot be written both give kExitBadLevel.
    command->callback([options, &status] {
        if (!OutputNamed("map", options->output)) {
            status = kExitBadArguments;
            return;
        }
        std::string error;
        const auto runs = ParseReplayKeys(options->keys, error);
        if (!runs) {
            std::fprintf(stderr, "corvennel-tool map: %s\n", error.c_str());
            status = kExitBadArguments;
            return;
        }
        status = DrawMap(*options, *runs);
    });
}

} // namespace corvennel::tool
