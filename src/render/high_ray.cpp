#include "render/high_ray.h"

#include "level/cell_codes.h"
#include "level/world_units.h"
#include "render/inline_floor.h"

#include <algorithm>
#include <array>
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

// The axis from `position` in `cell` along `direction`, `delta` being
// 1 / |direction| (infinite for 0): how far the ray runs from one face of
// the axis to the next.
AxisStep StartAxis(double position, std::int64_t cell, double direction, double delta) {
    if (direction > 0) {
        return {cell, 1, (static_cast<double>(cell) + 1 - position) * delta, delta};
    }
    if (direction < 0) {
        return {cell, -1, (position - static_cast<double>(cell)) * delta, delta};
    }
    return {cell, 0, std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::infinity()};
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

namespace {

// One ray's direction, and 1 / |direction| along each axis.
struct RayDirectionOf {
    double dx;
    double dy;
    double deltaX;
    double deltaY;
};

// Walks from an open origin through the grid's cells until a wall, the
// grid's edge or `reachCells`, into `hits`. Written there field by field: a
// copy of the whole from a local would read back the local's fields before
// their stores had settled, a stall on every ray.
void Walk(const LevelGrid& grid, const HighRayOrigin& origin, const RayDirectionOf& ray,
          double reachCells, HighRayHits& hits, CellSight* sight) {
    hits = HighRayHits{};
    const double gx = origin.x;
    const double gy = origin.y;
    const AxisStep ax = StartAxis(gx, origin.cellX, ray.dx, ray.deltaX);
    const AxisStep ay = StartAxis(gy, origin.cellY, ray.dy, ray.deltaY);
    // The walk's state in locals, so that it stays in registers.
    std::int64_t cellX = ax.cell;
    std::int64_t cellY = ay.cell;
    double nextX = ax.next;
    double nextY = ay.next;
    while (true) {
        const bool xFace = nextX < nextY;
        const double t = xFace ? nextX : nextY;
        if (!(t <= reachCells)) {
            return;
        }
        if (xFace) {
            cellX += ax.step;
            nextX += ax.delta;
        } else {
            cellY += ay.step;
            nextY += ay.delta;
        }
        if (!LevelGrid::Contains(cellX, cellY)) {
            return;
        }
        if (sight != nullptr) {
            sight->Note(cellX, cellY);
        }
        const std::int16_t code = grid.at(static_cast<int>(cellX), static_cast<int>(cellY));
        const bool wall = IsGameWall(code);
        if (wall || (code == kExitDoorCode && !hits.door.found)) {
            HighFace& face = wall ? hits.wall : hits.door;
            face.found = true;
            face.distance = t * kCellSize;
            face.along = Fraction(xFace ? gy + t * ray.dy : gx + t * ray.dx);
            face.side = xFace ? 0 : 1;
            face.code = code;
        }
        if (wall) {
            return;
        }
    }
}

} // namespace

HighRayHits CastHighRay(const LevelGrid& grid, const HighRayOrigin& origin, double dx, double dy,
                        double reach) {
    if (!origin.open) {
        return {};
    }
    HighRayHits hits;
    Walk(grid, origin, {dx, dy, 1 / std::fabs(dx), 1 / std::fabs(dy)}, reach / kCellSize, hits,
         nullptr);
    return hits;
}

void CastHighRays(const LevelGrid& grid, const HighRayOrigin& origin, double cosine, double sine,
                  std::span<const double> across, std::span<HighRayHits> hits, double reach,
                  CellSight* sight) {
    const std::size_t count = std::min(across.size(), hits.size());
    if (!origin.open) {
        std::fill_n(hits.begin(), count, HighRayHits{});
        return;
    }
    if (sight != nullptr) {
        sight->Note(origin.cellX, origin.cellY);
    }
    // A batch of rays' directions and divisions first, in a loop of plain
    // arithmetic that the compiler turns into packed divisions, two rays at
    // a time; then their walks.
    constexpr std::size_t kBatch = 16;
    std::array<RayDirectionOf, kBatch> rays;
    const double reachCells = reach / kCellSize;
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t size = std::min(kBatch, count - first);
        for (std::size_t i = 0; i < size; ++i) {
            const double side = across[first + i];
            const double dx = cosine - sine * side;
            const double dy = sine + cosine * side;
            rays[i] = {dx, dy, 1 / std::fabs(dx), 1 / std::fabs(dy)};
        }
        for (std::size_t i = 0; i < size; ++i) {
            Walk(grid, origin, rays[i], reachCells, hits[first + i], sight);
        }
    }
}

} // namespace corvennel
