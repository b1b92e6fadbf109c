#include "render/high_view.h"

#include "level/level_colour.h"
#include "level/world_units.h"
#include "render/high_ray.h"
#include "render/high_strip.h"
#include "render/inline_floor.h"
#include "render/ray_direction.h"
#include "render/viewpoint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace corvennel {

namespace {

// Half the view's width seen from one unit away, for a field of view of
// `degrees`: the classic view's 60 degrees are 120 half-degrees, 60 each side
// of the heading.
double HalfWidth(int degrees) {
    return std::tan(static_cast<double>(degrees) / RadianDivisor);
}
// A wall at distance d spans kWallRows x height / d rows at 60 degrees: the
// classic view's 8 x 200 / d of its 80 rows each side of the horizon.
constexpr double kWallRows = 40;
// 2^32, the unit of a texel walk.
constexpr double kWalkUnit = 4294967296.0;
// How far past its place a row reads its texture, in texels: a row whose
// middle lies on a texel's edge (the middle row of an odd height always
// does) reads the texel below the edge, whatever the rounding.
constexpr double kEdgeNudge = 0x1p-20;
// The nearest a face is taken to be, in world units: a viewer standing on a
// face would otherwise see it infinitely tall.
constexpr double kNearestFace = 1.0 / 64;

std::uint32_t Opaque(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    return 0xFF000000u | (bits & 0xFFu) << 16 | (bits & 0xFF00u) | (bits >> 16 & 0xFFu);
}

// The picture's parts that stay the same over a frame.
struct Frame {
    const HighAtlas& atlas;
    std::uint32_t* pixels;
    std::ptrdiff_t stride;
    int width;
    int height;
    int horizon; // first floor row
    double wallRows;
    std::uint32_t ceiling;
    std::uint32_t floor;
    std::uint32_t fog;
    // Whether columns that meet no wall show the fog at the horizon: with an
    // atlas and a pose to see from.
    bool horizonFog;
};

// The view rows a face covers: rows whose middle lies between the slice's
// top and bottom, clipped to the view.
struct Slice {
    double top;
    double height;
    int first;
    int last;
};

Slice SliceAt(double distance, int viewHeight, double wallRows) {
    const double half = wallRows / 2 * viewHeight / std::max(distance, kNearestFace);
    const double top = viewHeight / 2.0 - half;
    const double bottom = viewHeight / 2.0 + half;
    const auto row = [viewHeight](double edge) {
        return static_cast<int>(
            std::clamp(CeilOf(edge - 0.5), 0.0, static_cast<double>(viewHeight)));
    };
    return {top, bottom - top, row(top), row(bottom)};
}

// The largest level no taller than the slice, so a texel never covers less
// than a row; slices under 4 rows use the smallest.
int LevelFor(double sliceHeight) {
    for (int level = 0; level < kHighLevels - 1; ++level) {
        if (kHighLevelSizes[level] <= sliceHeight) {
            return level;
        }
    }
    return kHighLevels - 1;
}

// The fog weight 0..256 at `distance`: none up to kHighFogStart, all
// backdrop at kHighReach.
std::uint32_t FogWeight(double distance) {
    if (distance <= kHighFogStart) {
        return 0; // most walls, and no division for them
    }
    const double share = (distance - kHighFogStart) / (kHighReach - kHighFogStart);
    return static_cast<std::uint32_t>(FloorOf(std::clamp(share, 0.0, 1.0) * 256 + 0.5));
}

// Asks for a texture column's texels well before they are drawn: the
// columns of one frame lie all over an atlas far larger than the caches.
void PrefetchColumn(const std::uint32_t* texels, int size) {
    constexpr int kTexelsPerCacheLine = 16;
    for (int k = 0; k < size; k += kTexelsPerCacheLine) {
        __builtin_prefetch(texels + k);
    }
}

// A texel position in the 32.32 units of a texel walk. Positions are never
// negative and far below 2^31 texels, so the signed conversion (one
// instruction, where the unsigned one branches) gives the same bits.
std::uint64_t InWalkUnits(double texels) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(texels * kWalkUnit));
}

// The strip of `slot` that `face` shows in its column, in two parts, above
// and below the horizon, each fading into its own half of the backdrop. Each
// part's walk starts afresh from its first row: with an odd number of rows
// the middle row reads exactly the texture's middle. Written into `strip`
// field by field: a copy of a whole strip from a local would read the
// local back before its stores had settled, a stall in every column.
void StripOf(const Frame& frame, const HighFace& face, int slot, FaceStrip& strip) {
    const Slice slice = SliceAt(face.distance, frame.height, frame.wallRows);
    const std::uint32_t weight = FogWeight(face.distance);
    const int split = std::clamp(frame.horizon, slice.first, slice.last);
    const int level = LevelFor(slice.height);
    const int size = kHighLevelSizes[level];
    const int u = std::min(static_cast<int>(face.along * size), size - 1);
    const double perRow = size / slice.height;
    const std::uint32_t* texels = frame.atlas.Column(level, face.side, slot, u);
    const std::uint64_t step = InWalkUnits(perRow);
    PrefetchColumn(texels, size);
    const auto mask = static_cast<std::uint32_t>(size - 1);
    // The walk down the texture column from view row `row` of the slice.
    const auto walkFrom = [&](int row, TexelWalk& walk) {
        walk.texels = texels;
        walk.first = InWalkUnits((row + 0.5 - slice.top) * perRow + kEdgeNudge);
        walk.step = step;
        walk.mask = mask;
    };
    strip.first = slice.first;
    strip.split = split;
    strip.last = slice.last;
    walkFrom(slice.first, strip.upper);
    walkFrom(split, strip.lower);
    strip.upperFog.weight = weight;
    strip.upperFog.colour = frame.fog;
    strip.lowerFog.weight = weight;
    strip.lowerFog.colour = frame.fog;
}

// A strip with no rows, at the horizon.
void Clear(FaceStrip& strip, int horizon) {
    strip.first = strip.split = strip.last = horizon;
}

void PlanColumn(const Frame& frame, const HighRayHits& hits, HighColumnPlan& plan) {
    const bool wall = hits.wall.found && hits.wall.code - 1 < kHighDoorSlot;
    if (wall && frame.atlas.Loaded()) {
        StripOf(frame, hits.wall, hits.wall.code - 1, plan.wall);
    } else if (!hits.wall.found && frame.horizonFog) {
        // Nothing within reach: the fog stands where the farthest wall would,
        // so far walls fade into it with no edge.
        HighFace horizon;
        horizon.found = true;
        horizon.distance = kHighReach;
        StripOf(frame, horizon, 0, plan.wall);
    } else {
        Clear(plan.wall, frame.horizon);
    }
    if (hits.door.found && frame.atlas.Loaded()) {
        StripOf(frame, hits.door, kHighDoorSlot, plan.door);
    } else {
        Clear(plan.door, frame.horizon);
    }
}

void FillRows(std::uint32_t* to, std::ptrdiff_t stride, int count, std::uint32_t colour) {
    for (; count > 0; --count, to += stride) {
        *to = colour;
    }
}

// Rows `from` to `to` - 1 of column x, one pixel at a time: the ceiling above
// its wall, the wall, the floor below it.
void DrawColumn(const Frame& frame, const FaceStrip& wall, int x, int from, int to) {
    if (from >= to) {
        return;
    }
    std::uint32_t* column = frame.pixels + x;
    const int wallTop = std::clamp(wall.first, from, to);
    const int wallBottom = std::clamp(wall.last, wallTop, to);
    FillRows(column + from * frame.stride, frame.stride, wallTop - from, frame.ceiling);
    DrawStripRows(column, frame.stride, wall, wallTop, wallBottom, false);
    FillRows(column + wallBottom * frame.stride, frame.stride, to - wallBottom, frame.floor);
}

// Rows `from` to `to` - 1 of column x a pixel at a time: the few rows where
// four neighbouring walls' ends differ.
void DrawEdgeRows(const Frame& frame, const FaceStrip& wall, int x, int from, int to) {
    std::uint32_t* pixel = frame.pixels + x + from * frame.stride;
    for (int y = from; y < to; ++y, pixel += frame.stride) {
        *pixel = y < wall.first   ? frame.ceiling
                 : y >= wall.last ? frame.floor
                                  : StripPixel(wall, y);
    }
}

// The rows that no column's wall reaches: rows 0 to top - 1 and bottom to
// the last are plain ceiling and floor across the whole view.
struct OpenRows {
    int top;
    int bottom;
};

OpenRows OpenRowsOf(const Frame& frame, HighView& view) {
    OpenRows open{frame.horizon, frame.horizon};
    for (int x = 0; x < frame.width; ++x) {
        open.top = std::min(open.top, view.Plan(x).wall.first);
        open.bottom = std::max(open.bottom, view.Plan(x).wall.last);
    }
    return open;
}

// Rows `from` to `to` - 1 all `colour`. Where the rows lie end to end, as a
// window's pixels do, they are one run for the C library's wide-character
// fill: where that character is 32 bits wide it is a vectorised 32-bit fill,
// a few percent of the whole pass faster than the copies below.
void FillWholeRows(const Frame& frame, int from, int to, std::uint32_t colour) {
    if (from >= to) {
        return;
    }
    std::uint32_t* const first = frame.pixels + from * frame.stride;
    if (sizeof(wchar_t) == sizeof(std::uint32_t) && frame.stride == frame.width) {
        std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(colour),
                     static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(to - from));
        return;
    }
    // The first row pixel by pixel, the rest copied from it: a copy of a
    // row is faster than storing its pixels again.
    std::fill_n(first, frame.width, colour);
    const std::size_t bytes = static_cast<std::size_t>(frame.width) * sizeof(std::uint32_t);
    for (int y = from + 1; y < to; ++y) {
        std::memcpy(frame.pixels + y * frame.stride, first, bytes);
    }
}

// Columns x to x + 3, the rows between the open ones. Above and below all
// four walls the rows are plain ceiling and floor, and where all four show
// a wall, as neighbouring columns mostly do, the walls are walked side by
// side: either way each row's four pixels are stored together. The few rows
// between, where the walls' ends differ, go a column at a time.
void DrawFourColumns(const Frame& frame, HighView& view, int x, OpenRows open) {
    const std::array<const FaceStrip*, 4> walls = {&view.Plan(x).wall, &view.Plan(x + 1).wall,
                                                   &view.Plan(x + 2).wall, &view.Plan(x + 3).wall};
    int top = frame.horizon;
    int bottom = frame.horizon;
    int shareTop = 0;
    int shareBottom = frame.height;
    bool sameSplit = true;
    for (const FaceStrip* wall : walls) {
        top = std::min(top, wall->first);
        bottom = std::max(bottom, wall->last);
        shareTop = std::max(shareTop, wall->first);
        shareBottom = std::min(shareBottom, wall->last);
        sameSplit = sameSplit && wall->split == walls[0]->split;
    }
    std::uint32_t* const columns = frame.pixels + x;
    FillFourRows(columns + open.top * frame.stride, frame.stride, top - open.top, frame.ceiling);
    FillFourRows(columns + bottom * frame.stride, frame.stride, open.bottom - bottom, frame.floor);
    const bool together = sameSplit && shareTop < shareBottom &&
                          DrawFourStripRows(columns, frame.stride, walls, shareTop, shareBottom);
    for (std::size_t i = 0; i < 4; ++i) {
        const int column = x + static_cast<int>(i);
        if (together) {
            DrawEdgeRows(frame, *walls[i], column, top, shareTop);
            DrawEdgeRows(frame, *walls[i], column, shareBottom, bottom);
        } else {
            DrawColumn(frame, *walls[i], column, top, bottom);
        }
    }
}

void DrawDoor(const Frame& frame, const FaceStrip& door, int x) {
    if (door.first < door.last) {
        DrawStripRows(frame.pixels + x, frame.stride, door, door.first, door.last, true);
    }
}

bool IsFinite(const ViewPose& pose) {
    return std::isfinite(pose.PlayerX) && std::isfinite(pose.PlayerY) &&
           std::isfinite(pose.Heading);
}

} // namespace

void HighView::Resize(int width, int height) {
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    across_.resize(static_cast<std::size_t>(std::max(width, 0)));
    hits_.resize(static_cast<std::size_t>(std::max(width, 0)));
    plans_.resize(static_cast<std::size_t>(std::max(width, 0)));
    Aim();
}

void HighView::SetFieldOfView(int degrees) {
    const int clamped = std::clamp(degrees, kNarrowestFieldOfView, kWidestFieldOfView);
    if (clamped == fieldOfView_) {
        return;
    }
    fieldOfView_ = clamped;
    Aim();
}

void HighView::Aim() {
    const double halfWidth = HalfWidth(fieldOfView_);
    wallRows_ = kWallRows * (HalfWidth(kNarrowestFieldOfView) / halfWidth);
    for (int x = 0; x < width_; ++x) {
        across_[static_cast<std::size_t>(x)] = halfWidth * (2 * (x + 0.5) / width_ - 1);
    }
}

std::uint32_t HighCeilingColour(std::int32_t lgMazeColor) {
    return Opaque(lgMazeColor);
}

std::uint32_t HighFloorColour(std::int32_t lgMazeColor) {
    return Opaque(DarkerShade(lgMazeColor));
}

std::uint32_t HighFogColour(std::int32_t lgMazeColor) {
    const std::uint32_t ceiling = HighCeilingColour(lgMazeColor);
    const std::uint32_t floor = HighFloorColour(lgMazeColor);
    std::uint32_t fog = 0xFF000000u;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t sum = (ceiling >> shift & 0xFFu) + (floor >> shift & 0xFFu);
        fog |= (sum / 4) << shift;
    }
    return fog;
}

void RenderHighView(HighView& view, const HighAtlas& atlas, const ViewPose& pose,
                    const LevelGrid& grid, std::int32_t lgMazeColor, std::uint32_t* pixels,
                    std::ptrdiff_t strideInPixels, int width, int height, CellSight* sight) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    view.Resize(width, height);
    const Frame frame{atlas,
                      pixels,
                      strideInPixels,
                      width,
                      height,
                      height / 2,
                      view.WallRows(),
                      view.GetBrightness().Apply(HighCeilingColour(lgMazeColor)),
                      view.GetBrightness().Apply(HighFloorColour(lgMazeColor)),
                      view.GetBrightness().Apply(HighFogColour(lgMazeColor)),
                      atlas.Loaded() && IsFinite(pose)};
    const ViewPose from = ViewpointClearOfWalls(pose, grid);
    const RayDirection ahead = DirectionOf(from.Heading);
    // Every ray first, then every column's plan: the plans' long chains of
    // divisions then overlap one another instead of each waiting on its ray.
    const HighRayOrigin origin =
        IsFinite(pose) ? HighRayOriginAt(grid, from.PlayerX, from.PlayerY) : HighRayOrigin{};
    CastHighRays(grid, origin, ahead.cosine, ahead.sine, view.Across(), view.Hits(), kHighReach,
                 sight);
    for (int x = 0; x < width; ++x) {
        PlanColumn(frame, view.Hits()[static_cast<std::size_t>(x)], view.Plan(x));
    }
    const OpenRows open = OpenRowsOf(frame, view);
    FillWholeRows(frame, 0, open.top, frame.ceiling);
    FillWholeRows(frame, open.bottom, height, frame.floor);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        DrawFourColumns(frame, view, x, open);
    }
    for (; x < width; ++x) {
        DrawColumn(frame, view.Plan(x).wall, x, open.top, open.bottom);
    }
    // Last, as a door lies in front of its column's wall.
    for (x = 0; x < width; ++x) {
        DrawDoor(frame, view.Plan(x).door, x);
    }
}

} // namespace corvennel
