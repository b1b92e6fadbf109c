#include "sound/exit_distances.h"

#include <array>

namespace corvennel {

namespace {

constexpr std::size_t kCells = static_cast<std::size_t>(kGridSize) * kGridSize;

// The four neighbours, in the order a tie between equally near ones is broken.
constexpr std::array<GridCell, 4> kNeighbourSteps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

std::size_t IndexOf(int x, int y) {
    return static_cast<std::size_t>(x) * kGridSize + static_cast<std::size_t>(y);
}

} // namespace

ExitDistances::ExitDistances() : steps_(kCells, kNoPath) {}

ExitDistances::ExitDistances(const LevelGrid& gameGrid, int exitX, int exitY) : ExitDistances() {
    if (!LevelGrid::Contains(exitX, exitY)) {
        return;
    }
    // The queue is the distance array's own visiting order: each cell enters
    // once, so one flat vector of indices serves as the whole queue.
    std::vector<std::int32_t> queue;
    queue.reserve(kCells);
    steps_[IndexOf(exitX, exitY)] = 0;
    queue.push_back(static_cast<std::int32_t>(IndexOf(exitX, exitY)));
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int index = queue[head];
        const int x = index / kGridSize;
        const int y = index % kGridSize;
        const std::int32_t next = steps_[static_cast<std::size_t>(index)] + 1;
        for (const GridCell step : kNeighbourSteps) {
            const int nx = x + step.x;
            const int ny = y + step.y;
            if (!LevelGrid::Contains(nx, ny) || gameGrid.at(nx, ny) > 0) {
                continue;
            }
            std::int32_t& steps = steps_[IndexOf(nx, ny)];
            if (steps == kNoPath) {
                steps = next;
                queue.push_back(static_cast<std::int32_t>(IndexOf(nx, ny)));
            }
        }
    }
}

std::int32_t ExitDistances::At(int x, int y) const {
    return LevelGrid::Contains(x, y) ? steps_[IndexOf(x, y)] : kNoPath;
}

std::optional<GridCell> ExitDistances::StepTowardExit(int x, int y) const {
    const std::int32_t here = At(x, y);
    if (here <= 0) {
        return std::nullopt;
    }
    for (const GridCell step : kNeighbourSteps) {
        const GridCell next{x + step.x, y + step.y};
        if (At(next.x, next.y) == here - 1) {
            return next;
        }
    }
    return std::nullopt;
}

} // namespace corvennel
