// The maze editor's drawing: the map view is redrawn whole on every mouse
// movement over it, and the overview once a second.

#include "editor/draw_map.h"
#include "editor/editor_overview.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace corvennel {
namespace {

// The map view's drawing area, in pixels.
constexpr int kViewWidth = 618;
constexpr int kViewHeight = 370;

Surface24 Blank(int width, int height) {
    Surface24 surface;
    SurfaceCreate(surface, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
    return surface;
}

// A level with every kind of cell, masked ones included, spread over the grid.
std::unique_ptr<LevelGrid> MixedLevel() {
    const std::int16_t codes[] = {-1, 0, 25, 550, 1000, 2000, 4000, 9000, 10000, 11000, 12000};
    auto grid = std::make_unique<LevelGrid>();
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            grid->at(x, y) = codes[(x * 7 + y * 3) % std::size(codes)];
        }
    }
    return grid;
}

void BM_DrawMapFullView(benchmark::State& state) {
    Surface24 tileset = Blank(575, 25), keys = Blank(225, 25), items = Blank(200, 50),
              special = Blank(50, 50), view = Blank(kViewWidth, kViewHeight);
    const MapPictures pictures{&tileset, &keys, &items, &special};
    auto grid = MixedLevel();
    modMap map(std::filesystem::path("."), *grid);
    // A scroll position that cuts the first column and row: 26 x 16 cells meet the view.
    map.MapX = 80;
    map.MapY = 30;
    map.EntranceX = 5;
    map.EntranceY = 5;
    map.ExitX = 10;
    map.ExitY = 6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawMap(view, pictures, *grid, map, 0x00336699));
    }
}
BENCHMARK(BM_DrawMapFullView)->Unit(benchmark::kMicrosecond);

void BM_RefreshMiniMap(benchmark::State& state) {
    Surface24 overview = Blank(kOverviewWidth, kOverviewHeight);
    auto grid = MixedLevel();
    const ViewportRect viewport{1.6, 0.36, 12.36, 4.44};
    for (auto _ : state) {
        DrawEditorOverview(overview, *grid, 0x00336699, 0x00336699);
        InvertViewport(overview, viewport);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RefreshMiniMap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace corvennel
