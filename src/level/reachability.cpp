#include "level/reachability.h"

#include "level/game_codes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace corvennel {

namespace {

// The grid with a border of one shut cell all round, so that a step never needs
// testing against the grid's edges: cell (x, y) lies at (x + 1) * kSide + y + 1.
constexpr int kSide = kGridSize + 2;

int PaddedIndex(int x, int y) {
    return (x + 1) * kSide + (y + 1);
}

// 1 for each cell that can be walked on (game code 0 or less), 0 for walls and the border.
std::vector<std::uint8_t> OpenCells(const LevelGrid& gameGrid) {
    std::vector<std::uint8_t> open(kSide * kSide, 0);
    for (int x = 0; x < kGridSize; ++x) {
        const std::int16_t* column = &gameGrid.cells[static_cast<std::size_t>(x) * kGridSize];
        std::uint8_t* to = &open[PaddedIndex(x, 0)];
        for (int y = 0; y < kGridSize; ++y) {
            to[y] = column[y] <= 0 ? 1 : 0;
        }
    }
    return open;
}

// Pushes the first cell of every open run among cells [first, last] of a column.
void PushRunStarts(const std::vector<std::uint8_t>& open, int first, int last,
                   std::vector<int>& frontier) {
    bool inRun = false;
    for (int cell = first; cell <= last; ++cell) {
        if (open[cell] && !inRun) {
            frontier.push_back(cell);
        }
        inRun = open[cell] != 0;
    }
}

} // namespace

bool CellReachable(const LevelGrid& gameGrid, int fromX, int fromY, int toX, int toY) {
    if (!LevelGrid::Contains(fromX, fromY) || !LevelGrid::Contains(toX, toY)) {
        return false;
    }
    // A scanline fill: whole runs of open cells down a column at a time, each
    // cell shut once it is reached. The editor runs this after every edit, and
    // runs along a column are contiguous in memory.
    std::vector<std::uint8_t> open = OpenCells(gameGrid);
    const int goal = PaddedIndex(toX, toY);
    std::vector<int> frontier{PaddedIndex(fromX, fromY)};
    open[frontier.back()] = 1; // the start counts whatever it holds
    while (!frontier.empty()) {
        const int cell = frontier.back();
        frontier.pop_back();
        if (!open[cell]) {
            continue; // reached since it was pushed
        }
        int first = cell;
        int last = cell;
        while (open[first - 1]) {
            --first;
        }
        while (open[last + 1]) {
            ++last;
        }
        if (goal >= first && goal <= last) {
            return true;
        }
        std::fill(open.begin() + first, open.begin() + last + 1, std::uint8_t{0});
        PushRunStarts(open, first - kSide, last - kSide, frontier);
        PushRunStarts(open, first + kSide, last + kSide, frontier);
    }
    return false;
}

bool ExitReachable(const LevelGrid& editorGrid, int entranceX, int entranceY, int exitX,
                   int exitY) {
    if (!LevelGrid::Contains(exitX, exitY)) {
        return false;
    }
    auto gameGrid = std::make_unique<LevelGrid>();
    MakeGameGrid(editorGrid, exitX, exitY, *gameGrid);
    return CellReachable(*gameGrid, entranceX, entranceY, exitX, exitY);
}

} // namespace corvennel
