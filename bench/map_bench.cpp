// The map of what the player explored, drawn over the view at 2x (1080 x 640)
// for a level of 201 x 201 cells seen whole: at the smallest zoom every cell
// of the level shows, at the first zoom the cells around the player.
#include "game/explored_map.h"
#include "game/game_state.h"
#include "level/cell_codes.h"
#include "render/render_state.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace corvennel {
namespace {

// A level of walls and floor in a fine pattern, every cell seen, every third
// walked, the exit at the middle.
std::unique_ptr<GameState> ExploredEverywhere() {
    auto state = std::make_unique<GameState>();
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            state->GameGrid.at(x, y) = (x % 2 == 0 && y % 3 != 0) ? 1 : 0;
            state->Explored.Sight().Note(x, y);
        }
    }
    for (int x = 1; x < kGridSize; x += 2) {
        for (int y = 0; y < kGridSize; y += 3) {
            state->PlayerX = static_cast<float>(x * 32 + 15);
            state->PlayerY = static_cast<float>(y * 32 + 15);
            state->Explored.FollowPass(PoseOf(*state), state->GameGrid);
        }
    }
    state->ExitX = 100;
    state->ExitY = 100;
    state->GameGrid.at(100, 100) = kExitDoorCode;
    state->PlayerX = 100 * 32 + 15;
    state->PlayerY = 100 * 32 + 15;
    state->Heading = 95;
    return state;
}

void DrawMapAt2x(benchmark::State& bench, int cellSize) {
    const auto state = ExploredEverywhere();
    constexpr int kScale = 2;
    constexpr int kWidth = kViewWidth * kScale;
    constexpr int kHeight = kViewHeight * kScale;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : bench) {
        DrawExploredMap(*state, PoseOf(*state), cellSize, pixels.data(), kWidth, kWidth, kHeight,
                        kScale);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

void BM_MapOfTheWholeLevelAt2x(benchmark::State& bench) {
    DrawMapAt2x(bench, kMapCellSizes.front());
}
BENCHMARK(BM_MapOfTheWholeLevelAt2x)->Unit(benchmark::kMillisecond);

void BM_MapAtFirstZoomAt2x(benchmark::State& bench) {
    DrawMapAt2x(bench, kMapCellSizes[kFirstMapZoom]);
}
BENCHMARK(BM_MapAtFirstZoomAt2x)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvennel
