#pragma once

#include <cstdint>
#include <span>

#include "level/level_grid.h"
#include "render/cell_sight.h"

namespace corvennel {

// Where a ray of the high view meets a face: `distance` in world units
// straight ahead of the viewer (not along the ray, so walls stay straight),
// `along` the place across the face from 0 to 1, `side` 0 for a face of
// constant x and 1 for constant y.
struct HighFace {
    bool found = false;
    double distance = 0;
    double along = 0;
    int side = 0;
    int code = 0; // the cell's game code
};

// What one ray of the high view meets: the first wall, and the first exit
// cell before it (drawn over the wall through its mask).
struct HighRayHits {
    HighFace wall;
    HighFace door;
};

// Where every ray of one view starts: the viewer's place in cells (cell n
// spanning [n, n + 1)) and the cell it stands in. Cells are those the game
// puts a coordinate into (CellHolding: cell n holds n x 32 - 0.5 up to
// n x 32 + 31.5). Rays from a wall, from outside the grid or from far off it
// meet nothing.
struct HighRayOrigin {
    double x = 0;
    double y = 0;
    std::int64_t cellX = 0;
    std::int64_t cellY = 0;
    bool open = false;
};

// The origin of the rays from (x, y) in world units.
HighRayOrigin HighRayOriginAt(const LevelGrid& grid, double x, double y);

// A ray of the high view from `origin` along (dx, dy), where the component of
// (dx, dy) along the heading is 1, so that the walk's parameter is the
// distance straight ahead. Walks through the grid's cells, exactly, until a
// wall or until `reach` world units ahead; leaving the grid ends the ray with
// no hit. A ray that starts in the exit cell sees no door there.
HighRayHits CastHighRay(const LevelGrid& grid, const HighRayOrigin& origin, double dx, double dy,
                        double reach);

// The rays of a whole view, one a column, seen along the heading (cosine,
// sine): ray x runs along (cosine - sine x across[x], sine + cosine x
// across[x]) and what it meets goes to hits[x]. Cast together here, where
// each ray's walk is inlined. With `sight`, the cells the rays reach are
// noted there too.
void CastHighRays(const LevelGrid& grid, const HighRayOrigin& origin, double cosine, double sine,
                  std::span<const double> across, std::span<HighRayHits> hits, double reach,
                  CellSight* sight = nullptr);

} // namespace corvennel
