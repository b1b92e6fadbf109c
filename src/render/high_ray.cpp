#include "render/high_ray.h"

#include "level/cell_codes.h"
#include "level/world_units.h"
#include "render/inline_floor.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace corvennel {

namespace {

// A cell holds the coordinates that round into it, so its faces lie half a
// unit below whole multiples of 32: shifted by this, cell n is [n, n + 1) in cells.
constexpr double kFaceShift = 0.5;
// Beyond this many cells from the origin a position is nowhere near the grid.
constexpr double kFarCells = 1e6;

// One axis of the walk: the cell, the step toward the next one and the ray
// parameter (in cells) at which the next face of this axis is crossed.
struct AxisStep {
    std::int64_t cell;
    int step;
    double next;
    double delta;
};

// The axis from `position` in `cell` along `direction`.
AxisStep StartAxis(double position, std::int64_t cell, double direction) {
    AxisStep axis{cell, 0, std::numeric_limits<double>::infinity(),
                  std::numeric_limits<double>::infinity()};
    if (direction > 0) {
        axis.step = 1;
        axis.delta = 1 / direction;
        axis.next = (static_cast<double>(cell) + 1 - position) * axis.delta;
    } else if (direction < 0) {
        axis.step = -1;
        axis.delta = -1 / direction;
        axis.next = (position - static_cast<double>(cell)) * axis.delta;
    }
    return axis;
}

double Fraction(double value) {
    return value - FloorOf(value);
}

} // namespace

HighRayOrigin HighRayOriginAt(const LevelGrid& grid, double x, double y) {
    HighRayOrigin origin;
    origin.x = (x + kFaceShift) / kCellSize;
    origin.y = (y + kFaceShift) / kCellSize;
    if (!(std::fabs(origin.x) < kFarCells && std::fabs(origin.y) < kFarCells)) {
        return origin;
    }
    origin.cellX = static_cast<std::int64_t>(FloorOf(origin.x));
    origin.cellY = static_cast<std::int64_t>(FloorOf(origin.y));
    origin.open =
        LevelGrid::Contains(origin.cellX, origin.cellY) &&
        !IsGameWall(grid.at(static_cast<int>(origin.cellX), static_cast<int>(origin.cellY)));
    return origin;
}

HighRayHits CastHighRay(const LevelGrid& grid, const HighRayOrigin& origin, double dx, double dy,
                        double reach) {
    HighRayHits hits;
    if (!origin.open) {
        return hits;
    }
    const double gx = origin.x;
    const double gy = origin.y;
    const AxisStep ax = StartAxis(gx, origin.cellX, dx);
    const AxisStep ay = StartAxis(gy, origin.cellY, dy);
    const double reachCells = reach / kCellSize;
    // The walk's state in locals, so that it stays in registers.
    std::int64_t cellX = ax.cell;
    std::int64_t cellY = ay.cell;
    double nextX = ax.next;
    double nextY = ay.next;
    while (true) {
        const bool xFace = nextX < nextY;
        const double t = xFace ? nextX : nextY;
        if (!(t <= reachCells)) {
            return hits;
        }
        if (xFace) {
            cellX += ax.step;
            nextX += ax.delta;
        } else {
            cellY += ay.step;
            nextY += ay.delta;
        }
        if (!LevelGrid::Contains(cellX, cellY)) {
            return hits;
        }
        const std::int16_t code = grid.at(static_cast<int>(cellX), static_cast<int>(cellY));
        const bool wall = IsGameWall(code);
        if (wall || (code == kExitDoorCode && !hits.door.found)) {
            HighFace& face = wall ? hits.wall : hits.door;
            face.found = true;
            face.distance = t * kCellSize;
            face.along = Fraction(xFace ? gy + t * dy : gx + t * dx);
            face.side = xFace ? 0 : 1;
            face.code = code;
        }
        if (wall) {
            return hits;
        }
    }
}

void CastHighRays(const LevelGrid& grid, const HighRayOrigin& origin, double cosine, double sine,
                  std::span<const double> across, std::span<HighRayHits> hits, double reach) {
    for (std::size_t x = 0; x < across.size() && x < hits.size(); ++x) {
        hits[x] =
            CastHighRay(grid, origin, cosine - sine * across[x], sine + cosine * across[x], reach);
    }
}

} // namespace corvennel
