// Reading and writing one whole level file: 40 406 lines, about 161 KB.
#include "level/level_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace corvennel {
namespace {

// A level with a varied mix of codes, so the text has values of every width.
std::unique_ptr<LevelData> MixedLevel() {
    auto level = std::make_unique<LevelData>();
    std::uint32_t seed = 12345;
    const std::int16_t codes[] = {-1, -1, -1, 0, 25, 250, 550, 1000, 7000, 12000};
    for (auto& cell : level->grid.cells) {
        seed = seed * 1664525u + 1013904223u;
        cell = codes[(seed >> 16) % std::size(codes)];
    }
    level->EntranceX = 1;
    level->EntranceY = 1;
    level->ExitX = 198;
    level->ExitY = 197;
    level->lgMazeColor = 0x00406080;
    return level;
}

std::filesystem::path BenchDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvennel-bench-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return dir;
}

void BM_ReadLevelFile(benchmark::State& state) {
    const auto file = BenchDir() / "Maze1.lvgrd";
    WriteLevelFile(file, *MixedLevel());
    auto level = std::make_unique<LevelData>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadLevelFile(file, *level));
    }
}
BENCHMARK(BM_ReadLevelFile)->Unit(benchmark::kMicrosecond);

// The save without its flushes: formatting, the temporary file and the rename.
void BM_WriteLevelFile(benchmark::State& state) {
    const auto file = BenchDir() / "Maze2.lvgrd";
    const auto level = MixedLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteLevelFile(file, *level, nullptr, FileFlush::None));
    }
}
BENCHMARK(BM_WriteLevelFile)->Unit(benchmark::kMicrosecond);

// The save as the editor and the tool make it: the file flushed before the
// rename and the folder after it. The difference to the one above is the
// flushes' cost on the disk the benchmark runs on.
void BM_WriteLevelFileFlushed(benchmark::State& state) {
    const auto file = BenchDir() / "Maze4.lvgrd";
    const auto level = MixedLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteLevelFile(file, *level));
    }
}
BENCHMARK(BM_WriteLevelFileFlushed)->Unit(benchmark::kMillisecond);

void BM_ParseLevelText(benchmark::State& state) {
    const std::string text = FormatLevelText(*MixedLevel());
    auto level = std::make_unique<LevelData>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseLevelText(text, *level));
    }
}
BENCHMARK(BM_ParseLevelText)->Unit(benchmark::kMicrosecond);

void BM_FormatLevelText(benchmark::State& state) {
    const auto level = MixedLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatLevelText(*level));
    }
}
BENCHMARK(BM_FormatLevelText)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace corvennel
