#include "sound/exit_distances.h"

#include <algorithm>
#include <array>

namespace corvennel {

namespace {

// The grid with a border of one shut cell all round, so that a step never
// needs testing against the grid's edges: cell (x, y) lies at
// (x + 1) * kSide + y + 1, and its neighbours one and kSide away.
constexpr int kSide = kGridSize + 2;
constexpr std::size_t kPaddedCells = static_cast<std::size_t>(kSide) * kSide;
// A wall or the border: never entered.
constexpr std::int32_t kShut = -2;

constexpr std::array<int, 4> kNeighbourOffsets = {kSide, -kSide, 1, -1};
// The same four steps as cells, in the same order: the first of equally near
// neighbours is the step taken.
constexpr std::array<GridCell, 4> kNeighbourSteps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

std::size_t PaddedIndex(int x, int y) {
    return static_cast<std::size_t>(x + 1) * kSide + static_cast<std::size_t>(y + 1);
}

} // namespace

ExitDistances::ExitDistances() : steps_(kPaddedCells, kShut) {}

ExitDistances::ExitDistances(const LevelGrid& gameGrid, int exitX, int exitY) : ExitDistances() {
    if (!LevelGrid::Contains(exitX, exitY)) {
        return;
    }
    for (int x = 0; x < kGridSize; ++x) {
        const std::int16_t* column = &gameGrid.cells[static_cast<std::size_t>(x) * kGridSize];
        std::int32_t* to = &steps_[PaddedIndex(x, 0)];
        for (int y = 0; y < kGridSize; ++y) {
            to[y] = column[y] <= 0 ? kNoPath : kShut;
        }
    }
    // Each cell enters the queue once, so one flat vector serves as the whole queue.
    std::vector<std::int32_t> queue;
    queue.reserve(kPaddedCells);
    const auto exit = static_cast<std::int32_t>(PaddedIndex(exitX, exitY));
    steps_[static_cast<std::size_t>(exit)] = 0; // the exit door counts whatever it holds
    queue.push_back(exit);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::int32_t cell = queue[head];
        const std::int32_t next = steps_[static_cast<std::size_t>(cell)] + 1;
        for (const int offset : kNeighbourOffsets) {
            std::int32_t& steps = steps_[static_cast<std::size_t>(cell + offset)];
            if (steps == kNoPath) {
                steps = next;
                queue.push_back(cell + offset);
            }
        }
    }
}

std::int32_t ExitDistances::At(int x, int y) const {
    // Walls, the border and the cells never reached all have no path.
    return LevelGrid::Contains(x, y) ? std::max(steps_[PaddedIndex(x, y)], kNoPath) : kNoPath;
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
