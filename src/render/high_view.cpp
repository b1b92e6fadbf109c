#include "render/high_view.h"

#include "level/level_colour.h"
#include "level/world_units.h"
#include "render/high_ray.h"
#include "render/high_strip.h"
#include "render/ray_direction.h"
#include "render/viewpoint.h"

#include <algorithm>
#include <cmath>

namespace corvennel {

namespace {

// Half the view's width seen from one unit away: the classic view spans 120
// half-degrees, 60 each side of the heading.
const double kHalfWidth = std::tan(60.0 / RadianDivisor);
// A wall at distance d spans kWallRows x height / d rows: the classic view's
// 8 x 200 / d of its 80 rows each side of the horizon.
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

// How many view rows are drawn at a time: a band of rows is filled with the
// backdrop, then every column's walls are drawn into it while it is still
// in the cache; the 16 columns that share a cache line find the band's
// lines still in the first-level cache (a whole column of a tall view
// would not fit).
constexpr int kBandRows = 128;

// The picture's parts that stay the same over a frame.
struct Frame {
    const HighAtlas& atlas;
    std::uint32_t* pixels;
    std::ptrdiff_t stride;
    int width;
    int height;
    int horizon; // first floor row
    std::uint32_t ceiling;
    std::uint32_t floor;
};

// The view rows a face covers: rows whose middle lies between the slice's
// top and bottom, clipped to the view.
struct Slice {
    double top;
    double height;
    int first;
    int last;
};

Slice SliceAt(double distance, int viewHeight) {
    const double half = kWallRows / 2 * viewHeight / std::max(distance, kNearestFace);
    const double top = viewHeight / 2.0 - half;
    const double bottom = viewHeight / 2.0 + half;
    const auto row = [viewHeight](double edge) {
        return static_cast<int>(
            std::clamp(std::ceil(edge - 0.5), 0.0, static_cast<double>(viewHeight)));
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
    const double share = (distance - kHighFogStart) / (kHighReach - kHighFogStart);
    return static_cast<std::uint32_t>(std::floor(std::clamp(share, 0.0, 1.0) * 256 + 0.5));
}

// The walk down the face's texture column from view row `row` of the slice.
TexelWalk WalkOf(const Frame& frame, const HighFace& face, const Slice& slice, int slot, int row) {
    const int level = LevelFor(slice.height);
    const int size = kHighLevelSizes[level];
    const int u = std::min(static_cast<int>(face.along * size), size - 1);
    const double perRow = size / slice.height;
    const double first = (row + 0.5 - slice.top) * perRow + kEdgeNudge;
    return {frame.atlas.Column(level, face.side, slot, u),
            static_cast<std::uint64_t>(first * kWalkUnit),
            static_cast<std::uint64_t>(perRow * kWalkUnit), static_cast<std::uint32_t>(size - 1)};
}

// The strip of `slot` that `face` shows in its column, in two parts, above
// and below the horizon, each fading into its own half of the backdrop. Each
// part's walk starts afresh from its first row: with an odd number of rows
// the middle row reads exactly the texture's middle.
FaceStrip StripOf(const Frame& frame, const HighFace& face, int slot) {
    const Slice slice = SliceAt(face.distance, frame.height);
    const std::uint32_t weight = FogWeight(face.distance);
    const int split = std::clamp(frame.horizon, slice.first, slice.last);
    return {slice.first,
            split,
            slice.last,
            WalkOf(frame, face, slice, slot, slice.first),
            WalkOf(frame, face, slice, slot, split),
            Fog{weight, frame.ceiling},
            Fog{weight, frame.floor}};
}

HighColumnPlan PlanColumn(const Frame& frame, const HighRayHits& hits) {
    HighColumnPlan plan;
    plan.wall.first = plan.wall.split = plan.wall.last = frame.horizon;
    if (!frame.atlas.Loaded()) {
        return plan;
    }
    if (hits.wall.found && hits.wall.code - 1 < kHighDoorSlot) {
        plan.wall = StripOf(frame, hits.wall, hits.wall.code - 1);
    }
    if (hits.door.found) {
        plan.door = StripOf(frame, hits.door, kHighDoorSlot);
    }
    return plan;
}

// Whether `strip` has rows from `from` up to `to` - 1: most bands miss most
// doors, and the bands far from the horizon most walls.
bool Meets(const FaceStrip& strip, int from, int to) {
    return strip.first < to && strip.last > from && strip.first < strip.last;
}

// Rows `from` to `to` - 1: the backdrop row by row (whole rows are written
// many pixels at a time, far faster than down the columns), then each
// column's wall and door over it.
void DrawBand(const Frame& frame, HighView& view, int from, int to) {
    for (int y = from; y < to; ++y) {
        std::fill_n(frame.pixels + y * frame.stride, frame.width,
                    y < frame.horizon ? frame.ceiling : frame.floor);
    }
    for (int x = 0; x < frame.width; ++x) {
        const HighColumnPlan& plan = view.Plan(x);
        if (Meets(plan.wall, from, to)) {
            DrawStripRows(frame.pixels + x, frame.stride, plan.wall, from, to, false);
        }
        if (Meets(plan.door, from, to)) {
            DrawStripRows(frame.pixels + x, frame.stride, plan.door, from, to, true);
        }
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
    plans_.resize(static_cast<std::size_t>(std::max(width, 0)));
    for (int x = 0; x < width; ++x) {
        across_[static_cast<std::size_t>(x)] = kHalfWidth * (2 * (x + 0.5) / width - 1);
    }
}

std::uint32_t HighCeilingColour(std::int32_t lgMazeColor) {
    return Opaque(lgMazeColor);
}

std::uint32_t HighFloorColour(std::int32_t lgMazeColor) {
    return Opaque(DarkerShade(lgMazeColor));
}

void RenderHighView(HighView& view, const HighAtlas& atlas, const ViewPose& pose,
                    const LevelGrid& grid, std::int32_t lgMazeColor, std::uint32_t* pixels,
                    std::ptrdiff_t strideInPixels, int width, int height) {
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
                      HighCeilingColour(lgMazeColor),
                      HighFloorColour(lgMazeColor)};
    const ViewPose from = ViewpointOutsideWalls(pose, grid);
    const RayDirection ahead = DirectionOf(from.Heading);
    for (int x = 0; x < width; ++x) {
        HighRayHits hits;
        if (IsFinite(pose)) {
            const double across = view.Across(x);
            hits = CastHighRay(grid, from.PlayerX, from.PlayerY, ahead.cosine - ahead.sine * across,
                               ahead.sine + ahead.cosine * across, kHighReach);
        }
        view.Plan(x) = PlanColumn(frame, hits);
    }
    for (int band = 0; band < height; band += kBandRows) {
        DrawBand(frame, view, band, std::min(band + kBandRows, height));
    }
}

} // namespace corvennel
