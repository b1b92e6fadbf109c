#include "render/viewpoint.h"

#include "level/cell_codes.h"
#include "level/world_units.h"

#include <algorithm>
#include <array>
#include <cmath>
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

bool IsWallCell(const LevelGrid& grid, std::int64_t x, std::int64_t y) {
    return LevelGrid::Contains(x, y) &&
           IsGameWall(grid.at(static_cast<int>(x), static_cast<int>(y)));
}

// A cell's faces lie half a unit below whole multiples of 32: cell n holds
// the coordinates from 32 n - 0.5 up to 32 n + 31.5.
double LowFaceOf(std::int64_t cell) {
    return static_cast<double>(cell) * kCellSize - 0.5;
}

// `x`, `y` pushed straight away from corner (cornerX, cornerY) to kStandOff
// from it when nearer; a point on the corner itself goes along the diagonal
// into the cell, whose side `intoX`, `intoY` (+1 or -1) says.
void KeepFromCorner(double& x, double& y, double cornerX, double cornerY, int intoX, int intoY) {
    const double dx = x - cornerX;
    const double dy = y - cornerY;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance >= kStandOff) {
        return;
    }
    if (distance == 0) {
        x = cornerX + intoX * kStandOff / std::sqrt(2.0);
        y = cornerY + intoY * kStandOff / std::sqrt(2.0);
        return;
    }
    x = cornerX + dx * kStandOff / distance;
    y = cornerY + dy * kStandOff / distance;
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

ViewPose ViewpointClearOfWalls(const ViewPose& pose, const LevelGrid& grid) {
    const ViewPose outside = ViewpointOutsideWalls(pose, grid);
    const std::int64_t cellX = CellHolding(outside.PlayerX);
    const std::int64_t cellY = CellHolding(outside.PlayerY);
    if (!IsOpenCell(grid, cellX, cellY) || !std::isfinite(outside.Heading)) {
        return outside;
    }
    double x = outside.PlayerX;
    double y = outside.PlayerY;
    const double low[2] = {LowFaceOf(cellX), LowFaceOf(cellY)};
    const double high[2] = {LowFaceOf(cellX + 1), LowFaceOf(cellY + 1)};
    // The faces first: a wall across one keeps the viewpoint off it.
    if (IsWallCell(grid, cellX - 1, cellY)) {
        x = std::max(x, low[0] + kStandOff);
    }
    if (IsWallCell(grid, cellX + 1, cellY)) {
        x = std::min(x, high[0] - kStandOff);
    }
    if (IsWallCell(grid, cellX, cellY - 1)) {
        y = std::max(y, low[1] + kStandOff);
    }
    if (IsWallCell(grid, cellX, cellY + 1)) {
        y = std::min(y, high[1] - kStandOff);
    }
    // Then the corners of walls across a corner only, whose faces stick out.
    for (const int sx : {-1, 1}) {
        for (const int sy : {-1, 1}) {
            if (IsWallCell(grid, cellX + sx, cellY + sy) && !IsWallCell(grid, cellX + sx, cellY) &&
                !IsWallCell(grid, cellX, cellY + sy)) {
                KeepFromCorner(x, y, sx < 0 ? low[0] : high[0], sy < 0 ? low[1] : high[1], -sx,
                               -sy);
            }
        }
    }
    ViewPose clear = outside;
    clear.PlayerX = static_cast<float>(x);
    clear.PlayerY = static_cast<float>(y);
    return clear;
}

} // namespace corvennel
