#include "render/viewpoint.h"

#include "level/cell_codes.h"
#include "level/world_units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace corvennel {

namespace {

// How far inside its open cell a moved viewpoint keeps from each of the
// cell's sides, in world units: a quarter of a cell, near enough to see the
// wall close up, far enough for its texture to show.
constexpr double kStandOff = 8;

// The neighbouring cells a viewpoint may move to: across the four faces
// first, then the four corners, so that of two equally near the face wins.
constexpr std::array<std::pair<int, int>, 8> kNeighbours{{
    {-1, 0},
    {1, 0},
    {0, -1},
    {0, 1},
    {-1, -1},
    {1, -1},
    {-1, 1},
    {1, 1},
}};

// `coordinate` moved to the nearest whole or given coordinate of cell `cell`
// that keeps kStandOff from the cell's sides.
double IntoCell(double coordinate, std::int64_t cell) {
    const double first = static_cast<double>(cell) * kCellSize;
    return std::clamp(coordinate, first + kStandOff, first + (kCellSize - 1) - kStandOff);
}

bool IsOpenCell(const LevelGrid& grid, std::int64_t x, std::int64_t y) {
    return LevelGrid::Contains(x, y) &&
           !IsGameWall(grid.at(static_cast<int>(x), static_cast<int>(y)));
}

} // namespace

ViewPose ViewpointOutsideWalls(const ViewPose& pose, const LevelGrid& grid) {
    const double x = pose.PlayerX;
    const double y = pose.PlayerY;
    const std::int64_t cellX = CellHolding(x);
    const std::int64_t cellY = CellHolding(y);
    if (!LevelGrid::Contains(cellX, cellY) || IsOpenCell(grid, cellX, cellY)) {
        return pose;
    }
    ViewPose best = pose;
    double bestDistance = -1;
    for (const auto& [dx, dy] : kNeighbours) {
        if (!IsOpenCell(grid, cellX + dx, cellY + dy)) {
            continue;
        }
        const double toX = IntoCell(x, cellX + dx);
        const double toY = IntoCell(y, cellY + dy);
        const double distance = (toX - x) * (toX - x) + (toY - y) * (toY - y);
        if (bestDistance < 0 || distance < bestDistance) {
            best.PlayerX = static_cast<float>(toX);
            best.PlayerY = static_cast<float>(toY);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace corvennel
