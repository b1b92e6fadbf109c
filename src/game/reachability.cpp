/*
 * Decides whether a walk from one cell to another exists, by a flood fill in four directions over
 * cells with game code 0 or below. That takes in the exit door's -27.
 */
#include "game/reachability.h"

#include <vector>

namespace corvennel {

bool CellReachable(const LevelGrid& gameGrid, int fromX, int fromY, int toX, int toY) {
    if (!LevelGrid::Contains(fromX, fromY) || !LevelGrid::Contains(toX, toY)) {
        return false;
    }
    std::vector<bool> seen(gameGrid.cells.size(), false);
    std::vector<std::pair<int, int>> frontier{{fromX, fromY}};
    // Cells are marked when queued, so none enters the frontier twice and the loop ends. The
    // starting cell's own code is not tested.
    seen[fromX * kGridSize + fromY] = true;
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!frontier.empty()) {
        auto [x, y] = frontier.back();
        frontier.pop_back();
        if (x == toX && y == toY) {
            return true;
        }
        for (const auto& step : kSteps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (LevelGrid::Contains(nx, ny) && !seen[nx * kGridSize + ny] &&
                gameGrid.at(nx, ny) <= 0) {
                seen[nx * kGridSize + ny] = true;
                frontier.emplace_back(nx, ny);
            }
        }
    }
    return false;
}

} // namespace corvennel
