// The sound's share of a level start and of a pass: the distances to the exit
// over the whole 201 x 201 grid, and the sound decided for one pass.
#include "game/game_pass.h"
#include "game/load_level.h"
#include "game/silent_pass_services.h"
#include "level/level_file.h"
#include "sound/exit_distances.h"
#include "sound/game_sounds.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace corvennel {
namespace {

// A shipped level as the game plays it.
std::unique_ptr<GameState> ShippedLevel(const std::string& name) {
    auto state = std::make_unique<GameState>();
    LoadLevelFile(*state, std::string(CORVENNEL_SOURCE_DIR) + "/assets/levels/" + name);
    BeginPlay(*state);
    return state;
}

// The largest level's distances: the shipped tenth maze.
void BM_ExitDistancesShippedMaze(benchmark::State& state) {
    const auto level = ShippedLevel("maze10.lvgrd");
    for (auto _ : state) {
        ExitDistances distances(level->GameGrid, level->ExitX, level->ExitY);
        benchmark::DoNotOptimize(distances.At(level->EntranceX, level->EntranceY));
    }
}
BENCHMARK(BM_ExitDistancesShippedMaze)->Unit(benchmark::kMicrosecond);

// The worst case: a grid of open floor, every one of its 40 401 cells reached.
void BM_ExitDistancesOpenGrid(benchmark::State& state) {
    const auto grid = std::make_unique<LevelGrid>();
    for (auto _ : state) {
        ExitDistances distances(*grid, 100, 100);
        benchmark::DoNotOptimize(distances.At(0, 0));
    }
}
BENCHMARK(BM_ExitDistancesOpenGrid)->Unit(benchmark::kMicrosecond);

// One pass heard while walking and turning: footsteps and the exit's call.
void BM_GameSoundsPass(benchmark::State& state) {
    const auto level = ShippedLevel("maze10.lvgrd");
    SilentSound silent;
    GameSounds sounds(silent);
    SilentPassServices services;
    services.keys = HeldKeys{.left = true};
    PassResult result = RunPass(*level, services);
    sounds.PassPlayed(*level, result);
    for (auto _ : state) {
        sounds.PassPlayed(*level, result);
    }
}
BENCHMARK(BM_GameSoundsPass)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace corvennel
