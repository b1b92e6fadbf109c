// The maze editor's drawing and edits: the map view redraws the cells an edit
// changed (the whole view after a scroll or zoom), and the overview once a
// second. Every edit also checks whether the exit can still be reached, which
// must stay within a millisecond. A bucket fill of the whole empty grid, check
// included, stays within 5 ms; any single edit with its redraw within 16 ms
// at every zoom; the view at 3 pixels a cell is drawn within 8 ms.

#include "editor/draw_map.h"
#include "editor/editor_overview.h"
#include "editor/map_view.h"
#include "editor/maze_document.h"
#include "editor/maze_list.h"
#include "editor/scaled_map_pictures.h"
#include "level/cell_codes.h"
#include "level/level_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace corvennel {
namespace {

// The map view's drawing area, in pixels.
constexpr int kViewWidth = kMapViewWidth;
constexpr int kViewHeight = kMapViewHeight;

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
    const LevelFields map{5, 5, 10, 6, 0x00336699};
    // A scroll position that cuts the first column and row: 26 x 16 cells meet the view.
    const MapView at{80, 30, kMapCellPixels};
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawMapView(view, pictures, *grid, map, at, 0x00336699));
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

// Walls every other column, each open at alternate ends, so that the only way
// from the entrance (0, 0) to the exit (200, 200) winds through every column:
// the check has to walk nearly the whole grid.
std::unique_ptr<LevelGrid> WindingLevel() {
    auto grid = std::make_unique<LevelGrid>();
    grid->Fill(kEmptyCell);
    for (int x = 1; x < kGridSize; x += 2) {
        const int gap = (x / 2) % 2 == 0 ? kGridSize - 1 : 0;
        for (int y = 0; y < kGridSize; ++y) {
            grid->at(x, y) = y == gap ? kEmptyCell : kTileCodeStep;
        }
    }
    return grid;
}

// A wall on every cell whose x and y are both odd: the open cells around them
// come in the shortest runs a level can have, the hardest case for the check.
std::unique_ptr<LevelGrid> PillarLevel() {
    auto grid = std::make_unique<LevelGrid>();
    grid->Fill(kEmptyCell);
    for (int x = 1; x < kGridSize; x += 2) {
        for (int y = 1; y < kGridSize; y += 2) {
            grid->at(x, y) = kTileCodeStep;
        }
    }
    return grid;
}

std::unique_ptr<LevelGrid> LevelOfLayout(std::int64_t layout) {
    if (layout == 1) {
        return WindingLevel();
    }
    if (layout == 2) {
        return PillarLevel();
    }
    auto grid = std::make_unique<LevelGrid>();
    grid->Fill(kEmptyCell);
    return grid;
}

// One painted or erased cell, each time answering whether the exit is still
// reachable. Layouts: 0 open floor, 1 the winding maze, 2 the pillars.
void BM_ExitCheckPerEdit(benchmark::State& state) {
    auto grid = LevelOfLayout(state.range(0));
    MazeDocument doc(std::filesystem::path("."), *grid);
    doc.SetOnChanged([](const CellRect&) {});
    doc.EditCell(MapAction::PlaceExit, {200, 200}, 0);
    // A cell of the last corridor, painted and erased in turn: the way is
    // walked to its end each time, found open or found shut.
    bool paint = true;
    for (auto _ : state) {
        doc.EditCell(paint ? MapAction::Paint : MapAction::Erase, {200, 100}, kTileCodeStep);
        paint = !paint;
        benchmark::DoNotOptimize(doc.IsExitReachable());
    }
}
BENCHMARK(BM_ExitCheckPerEdit)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// An empty maze with its exit placed, so that every edit runs the check.
std::unique_ptr<MazeDocument> EmptyMazeWithExit() {
    auto doc = std::make_unique<MazeDocument>(std::filesystem::path("."));
    doc->EditCell(MapAction::PlaceExit, {200, 200}, 0);
    return doc;
}

// A bucket fill of the whole empty grid: 40 401 cells in one step, the check
// whether the exit can be reached included.
void BM_FillWholeEmptyGrid(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = EmptyMazeWithExit();
        state.ResumeTiming();
        doc->FillConnected({100, 100}, 0);
        benchmark::DoNotOptimize(doc->IsExitReachable());
    }
}
BENCHMARK(BM_FillWholeEmptyGrid)->Unit(benchmark::kMillisecond);

// The pictures of the map view at one zoom and the view itself.
struct ZoomedView {
    explicit ZoomedView(int cellPixels)
        : scaled(MapPictures{&tileset, &keys, &items, &special}, cellPixels) {}

    Surface24 tileset = Blank(575, 25), keys = Blank(225, 25), items = Blank(200, 50),
              special = Blank(50, 50), view = Blank(kViewWidth, kViewHeight);
    ScaledMapPictures scaled;
};

// The map view at each zoom, every cell of a mixed level drawn.
void BM_DrawMapAtZoom(benchmark::State& state) {
    const int cellPixels = static_cast<int>(state.range(0));
    ZoomedView zoomed(cellPixels);
    auto grid = MixedLevel();
    const LevelFields map{};
    const MapView at{0, 0, cellPixels};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DrawMapView(zoomed.view, zoomed.scaled.Pictures(), *grid, map, at, 0x00336699));
    }
}
BENCHMARK(BM_DrawMapAtZoom)->Arg(25)->Arg(12)->Arg(6)->Arg(3)->Unit(benchmark::kMicrosecond);

// One edit as the window makes it, with the redraw of what it changed through
// `look`: `fill` a bucket fill of the whole empty grid, which redraws every
// cell in view, else a brush stroke from (0, 3) to `strokeEnd`.
void TimeEditWithRedraw(benchmark::State& state, ZoomedView& zoomed, const MapLook& look, bool fill,
                        CellPoint strokeEnd) {
    const MapView at{0, 0, zoomed.scaled.CellPixels()};
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = EmptyMazeWithExit();
        doc->SetOnChanged([&](const CellRect& cells) {
            const LevelFields& map = doc->Fields();
            if (cells.Intersected(CellRect::WholeGrid()) == CellRect::WholeGrid()) {
                DrawMapView(zoomed.view, zoomed.scaled.Pictures(), doc->Grid(), map, at, 0, look);
            } else {
                DrawMapCells(zoomed.view, zoomed.scaled.Pictures(), doc->Grid(), map, at, 0, cells,
                             look);
            }
        });
        state.ResumeTiming();
        if (fill) {
            doc->FillConnected({1, 1}, kTileCodeStep);
        } else {
            doc->BeginStroke();
            doc->EditCell(MapAction::Paint, {0, 3}, kTileCodeStep);
            doc->EditCell(MapAction::Paint, strokeEnd, kTileCodeStep);
            doc->EndStroke();
        }
        benchmark::ClobberMemory();
    }
}

// Kind 0 a brush stroke across the view (a line of 60 cells), kind 1 a bucket
// fill of the whole empty grid. Arguments: the zoom, the kind.
void BM_EditWithRedraw(benchmark::State& state) {
    ZoomedView zoomed(static_cast<int>(state.range(0)));
    TimeEditWithRedraw(state, zoomed, {}, state.range(1) == 1, {60, 10});
}
BENCHMARK(BM_EditWithRedraw)->ArgsProduct({{25, 12, 6, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The same edits on a map view as large as a 1920 x 1080 screen leaves it, at
// 3 pixels a cell, where every cell of the grid is in view, with the way to
// the exit shown. Argument: the kind of edit.
void BM_EditWithRedrawOnAWholeScreen(benchmark::State& state) {
    ZoomedView zoomed(3);
    zoomed.view = Blank(1900, 960);
    const std::vector<CellPoint> path = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    MapLook look;
    look.Path = &path;
    TimeEditWithRedraw(state, zoomed, look, state.range(0) == 1, {200, 150});
}
BENCHMARK(BM_EditWithRedrawOnAWholeScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The Load and Save lists of 20 levels: each file read and its picture drawn.
void BM_ListTwentyMazes(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "corvennel-bench-maze-list";
    std::filesystem::create_directories(folder);
    auto level = std::make_unique<LevelData>();
    level->grid.cells = MixedLevel()->cells;
    level->ExitX = level->ExitY = 100;
    for (int number = 1; number <= 20; ++number) {
        WriteLevelFile(folder / ("maze" + std::to_string(number) + ".lvgrd"), *level);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ListMazes(LevelFolders(folder)));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListTwentyMazes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvennel
