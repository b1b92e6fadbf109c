// One pass of the 3D view on a level of rooms and corridors: backdrop copy,
// wall pass, exit-door pass and the stretch to the 540 x 320 view, turning
// through many headings at many places (and, apart, near the exit and near
// the grid's edge). The plain sample-by-sample renderer
// runs beside it for comparison. The high-detail view at two sizes runs
// beside a plain fill of its buffer.
#include "../tests/render/plain_renderer.h"
#include "../tests/render/render_rig.h"
#include "../tests/render/test_high_atlas.h"
#include "../tests/render/test_levels.h"
#include "level/world_units.h"
#include "render/high_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <vector>

// Every allocation of the program, so a benchmark can show that a pass makes none.
static std::size_t g_allocations = 0;

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace corvennel {
namespace {

struct Pose {
    float x;
    float y;
    float heading;
};

// Places inside the rooms (and a few in the corridors), each at 24 headings.
std::vector<Pose> BenchPoses(const GameState& state) {
    std::vector<Pose> poses;
    for (int cx = 2; cx < 90; cx += 3) {
        for (int cy = 2; cy < 90; cy += 5) {
            if (state.GameGrid.at(cx, cy) > 0) {
                continue;
            }
            for (int h = 0; h < 720; h += 30) {
                poses.push_back(
                    {cx * 32.0f + 7, cy * 32.0f + 19, static_cast<float>(h + 5 * (cx % 6))});
            }
        }
    }
    // In a fixed shuffled order, so that any run of passes, however short,
    // samples places and headings all over the level.
    std::shuffle(poses.begin(), poses.end(), std::mt19937(2024));
    return poses;
}

// Open places within 100 units of the exit, where the door pass marches every
// ray, at 24 headings each.
std::vector<Pose> NearExitPoses(const GameState& state) {
    std::vector<Pose> poses;
    const float exitX = state.ExitX * 32.0f;
    const float exitY = state.ExitY * 32.0f;
    for (float dx = -90; dx <= 90; dx += 15) {
        for (float dy = -90; dy <= 90; dy += 15) {
            const float x = exitX + dx;
            const float y = exitY + dy;
            if (state.GameGrid.CodeOrFloor(CellHolding(x), CellHolding(y)) > 0) {
                continue;
            }
            for (int h = 0; h < 720; h += 30) {
                poses.push_back({x, y, static_cast<float>(h)});
            }
        }
    }
    std::shuffle(poses.begin(), poses.end(), std::mt19937(2025));
    return poses;
}

// Open places within 100 units of the grid's edge (the rooms along its first
// row and column), where the door pass used to march every ray, at 24
// headings each.
std::vector<Pose> NearEdgePoses(const GameState& state) {
    std::vector<Pose> poses;
    for (int cx = 2; cx < kGridSize; ++cx) {
        for (int cy = 2; cy < kGridSize; ++cy) {
            if (std::min(cx, cy) > 2 || state.GameGrid.at(cx, cy) > 0) {
                continue;
            }
            for (int h = 0; h < 720; h += 30) {
                poses.push_back({cx * 32.0f + 2, cy * 32.0f + 2, static_cast<float>(h)});
            }
        }
    }
    std::shuffle(poses.begin(), poses.end(), std::mt19937(2026));
    return poses;
}

struct BenchSetup {
    std::unique_ptr<GameState> state = testing::RoomsAndCorridors(7);
    testing::RenderRig rig;
    std::vector<Pose> poses = BenchPoses(*state);
    std::size_t next = 0;

    BenchSetup() { PaintBackdrop(rig.render, state->lgMazeColor); }
    explicit BenchSetup(std::vector<Pose> (*choose)(const GameState&)) : BenchSetup() {
        poses = choose(*state);
    }

    void NextPose() {
        const Pose& pose = poses[next];
        next = (next + 1) % poses.size();
        state->PlayerX = pose.x;
        state->PlayerY = pose.y;
        state->Heading = pose.heading;
    }
};

[[gnu::noinline]] void RenderOnePass(BenchSetup& s) {
    CastWalls(s.rig.render, PoseOf(*s.state), s.state->GameGrid, s.rig.texture, s.rig.frame);
    CastExitDoor(s.rig.render, PoseOf(*s.state), s.state->GameGrid, s.rig.texture, s.rig.frame);
    PresentFrame(s.rig.frame, s.rig.view);
}

[[gnu::noinline]] void RenderOnePassPlain(BenchSetup& s) {
    plain::CastWalls(s.rig.render, *s.state, s.rig.texture, s.rig.frame);
    plain::CastExitDoor(s.rig.render, *s.state, s.rig.texture, s.rig.frame);
    plain::PresentFrame(s.rig.frame, s.rig.view);
}

void BM_RenderPass(benchmark::State& state) {
    BenchSetup setup;
    std::size_t allocations = 0;
    for (auto _ : state) {
        setup.NextPose();
        const std::size_t before = g_allocations;
        RenderOnePass(setup);
        allocations += g_allocations - before;
        benchmark::ClobberMemory();
    }
    state.counters["poses"] = static_cast<double>(setup.poses.size());
    state.counters["allocations"] = static_cast<double>(allocations);
}

void BM_RenderPassNearExit(benchmark::State& state) {
    BenchSetup setup(NearExitPoses);
    for (auto _ : state) {
        setup.NextPose();
        RenderOnePass(setup);
        benchmark::ClobberMemory();
    }
    state.counters["poses"] = static_cast<double>(setup.poses.size());
}

void BM_RenderPassNearTheGridEdge(benchmark::State& state) {
    BenchSetup setup(NearEdgePoses);
    for (auto _ : state) {
        setup.NextPose();
        RenderOnePass(setup);
        benchmark::ClobberMemory();
    }
    state.counters["poses"] = static_cast<double>(setup.poses.size());
}

void BM_RenderPassPlain(benchmark::State& state) {
    BenchSetup setup;
    for (auto _ : state) {
        setup.NextPose();
        RenderOnePassPlain(setup);
        benchmark::ClobberMemory();
    }
}

// The stretch of one finished frame to the 540 x 320 view, alone.
void BM_PresentTheView(benchmark::State& state) {
    BenchSetup setup;
    setup.NextPose();
    RenderOnePass(setup);
    for (auto _ : state) {
        PresentFrame(setup.rig.frame, setup.rig.view);
        benchmark::ClobberMemory();
    }
}

// What this machine needs only to write every byte of the view once: the
// floor under any present, to read the figures above against.
void BM_FillTheViewOnce(benchmark::State& state) {
    testing::RenderRig rig;
    const PixelRows view = SurfacePixelRows(rig.view);
    int value = 0;
    for (auto _ : state) {
        std::memset(view.data, ++value & 0xFF, static_cast<std::size_t>(view.stride) * view.height);
        benchmark::ClobberMemory();
    }
}

// Views of `scale` enough to pass through more memory than any cache holds, as
// a window's pixels do: each is written after all the others.
struct ScaledViews {
    static constexpr std::size_t kBytesInAll = std::size_t{96} << 20;

    explicit ScaledViews(int scale)
        : pixelsEach(std::size_t{kViewWidth} * kViewHeight * scale * scale),
          stride(std::ptrdiff_t{kViewWidth} * scale * 4),
          memory(std::max<std::size_t>(kBytesInAll / (pixelsEach * 4), 2) * pixelsEach) {}

    std::uint32_t* Next() {
        next = (next + pixelsEach) % memory.size();
        return memory.data() + next;
    }

    std::size_t pixelsEach;
    std::ptrdiff_t stride;
    std::vector<std::uint32_t> memory;
    std::size_t next = 0;
};

// The 32-bit view a window shows at `scale` (range argument): the frame
// stretched straight to 540 x 320 times the scale, as the game window paints it.
void BM_PresentTheViewScaled(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    BenchSetup setup;
    setup.NextPose();
    RenderOnePass(setup);
    ScaledViews views(scale);
    for (auto _ : state) {
        PresentFrameScaled32(SurfacePixelRows(setup.rig.frame), views.Next(), views.stride, scale);
        benchmark::ClobberMemory();
    }
}

// Writing every byte of that view once, at the same scale: its floor.
void BM_FillTheScaledViewOnce(benchmark::State& state) {
    ScaledViews views(static_cast<int>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        std::memset(views.Next(), ++value & 0xFF, views.pixelsEach * 4);
        benchmark::ClobberMemory();
    }
}

// The high-detail view of the same level at width x height (range arguments
// 0 and 1), one pass a pose, into one buffer of the window's 32-bit pixels.
struct HighSetup {
    BenchSetup places;
    HighAtlas atlas;
    HighView view;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    HighSetup(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {
        BuildHighAtlas(testing::HighAtlasImage(), atlas);
    }
};

[[gnu::noinline]] void RenderOneHighPass(HighSetup& s) {
    RenderHighView(s.view, s.atlas, PoseOf(*s.places.state), s.places.state->GameGrid,
                   s.places.state->lgMazeColor, s.pixels.data(), s.width, s.width, s.height);
}

void BM_HighView(benchmark::State& state) {
    HighSetup setup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RenderOneHighPass(setup); // sizes the view's buffers
    std::size_t allocations = 0;
    for (auto _ : state) {
        setup.places.NextPose();
        const std::size_t before = g_allocations;
        RenderOneHighPass(setup);
        allocations += g_allocations - before;
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

// The same, noting the cells the rays reach as the game does for its map.
void BM_HighViewNotingWhatItSees(benchmark::State& state) {
    HighSetup setup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto sight = std::make_unique<CellSight>();
    RenderOneHighPass(setup);
    for (auto _ : state) {
        setup.places.NextPose();
        RenderHighView(setup.view, setup.atlas, PoseOf(*setup.places.state),
                       setup.places.state->GameGrid, setup.places.state->lgMazeColor,
                       setup.pixels.data(), setup.width, setup.width, setup.height, sight.get());
        benchmark::ClobberMemory();
    }
}

// Writing every byte of that view's buffer once: the floor to read the high
// view's figures against (the aim: at most 8 times this).
void BM_FillTheHighViewOnce(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(state.range(0)) * state.range(1));
    int value = 0;
    for (auto _ : state) {
        std::memset(pixels.data(), ++value & 0xFF, pixels.size() * 4);
        benchmark::ClobberMemory();
    }
}

double Smallest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
double Largest(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

BENCHMARK(BM_RenderPass)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_RenderPassNearExit)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_RenderPassNearTheGridEdge)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_PresentTheView)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_FillTheViewOnce)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_PresentTheViewScaled)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_FillTheScaledViewOnce)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_HighViewNotingWhatItSees)
    ->Args({1080, 640})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_HighView)
    ->Args({1080, 640})
    ->Args({540, 320})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_FillTheHighViewOnce)
    ->Args({1080, 640})
    ->Args({540, 320})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);
BENCHMARK(BM_RenderPassPlain)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);

} // namespace
} // namespace corvennel
