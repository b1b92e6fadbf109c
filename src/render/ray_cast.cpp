#include "render/ray_cast.h"

#include "level/cell_codes.h"
#include "level/world_units.h"
#include "render/axis_walk.h"
#include "render/backdrop.h"
#include "render/face_test.h"
#include "render/ray_direction.h"
#include "render/slice_drawing.h"
#include "render/viewpoint.h"
#include "render/wall_slice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvennel {

namespace {

// Farthest sample of each pass, in world units.
constexpr int kWallReach = 200;
constexpr int kDoorReach = 100;

enum class Pass { Walls, ExitDoor };

// A cell's whole coordinates run from its first to kCellLastUnit past it.
constexpr double kCellLastUnit = kCellSize - 1;
// Half a unit: a sample belongs to the whole coordinate it rounds to, so a
// cell's samples reach up to half a unit beyond its whole coordinates.
constexpr double kHalfUnit = 0.5;

// The first whole coordinate of cell `cell`. Truncation toward zero puts both
// sides of the origin into cell 0, so it runs from -31 instead of 0.
double FirstUnitOf(std::int64_t cell) {
    return cell == 0 ? -kCellLastUnit : static_cast<double>(cell) * kCellSize;
}

// The last whole coordinate of cell `cell`.
double LastUnitOf(std::int64_t cell) {
    return static_cast<double>(cell) * kCellSize + kCellLastUnit;
}

// Rounded to the nearest whole number, halves to even; only for |v| < 2^62.
inline std::int64_t RoundToInteger(double v) {
#if defined(__x86_64__) && defined(__SSE2__)
    // The processor's conversion rounds as the game does, halves to even.
    return _mm_cvtsd_si64(_mm_set_sd(v));
#else
    return static_cast<std::int64_t>(RoundHalfEven(v));
#endif
}

// CellHolding for a sample coordinate, quick for coordinates near the grid.
inline std::int64_t CellOf(float coordinate) {
    const double c = coordinate;
    if (std::fabs(c) < 1e12) {
        return RoundToInteger(c) / kCellSize;
    }
    return CellHolding(c);
}

// One ray: sample d lies at (px + c d, py + s d), worked in double precision and
// kept as 32-bit floats, exactly as each sample of the march is placed.
struct Ray {
    double px;
    double py;
    double c;
    double s;

    float X(std::int64_t d) const { return static_cast<float>(px + c * static_cast<double>(d)); }
    float Y(std::int64_t d) const { return static_cast<float>(py + s * static_cast<double>(d)); }
};

// The angle in radians of the ray `rayOffset` half-degrees from the heading.
double RayAngle(const ViewPose& pose, int rayOffset) {
    return (double{pose.Heading} + rayOffset) / RadianDivisor;
}

// The ray `rayOffset` half-degrees from the heading, from the player.
Ray RayFrom(const ViewPose& pose, int rayOffset) {
    const RayDirection direction = DirectionOf(double{pose.Heading} + rayOffset);
    return Ray{pose.PlayerX, pose.PlayerY, direction.cosine, direction.sine};
}

struct Sample {
    float x = 0;
    float y = 0;
    std::int64_t cellX = 0;
    std::int64_t cellY = 0;
};

Sample SampleAt(const Ray& ray, std::int64_t d) {
    Sample sample;
    sample.x = ray.X(d);
    sample.y = ray.Y(d);
    sample.cellX = CellOf(sample.x);
    sample.cellY = CellOf(sample.y);
    return sample;
}

// What a march needs to know, the same for every ray of a pass.
struct MarchRules {
    const LevelGrid& grid;
    Pass pass;
    std::int64_t reach;
    // The cell of every ray's first sample, the player's own position, and
    // whether the march ends there at once.
    std::int64_t startCellX = 0;
    std::int64_t startCellY = 0;
    bool endsAtStart = false;
    // Where the cells the rays reach are noted, if anywhere.
    CellSight* sight = nullptr;
};

// The pieces of a pass that do not change from ray to ray.
struct PassContext : MarchRules {
    RenderState& render;
    PixelRows texture;
    PixelRows frame;
};

// True when the march stops at this cell: a cell outside the grid ends it in
// both passes; inside, a wall ends the wall pass and the exit the door pass.
bool EndsRay(const MarchRules& context, std::int64_t cellX, std::int64_t cellY) {
    if (!LevelGrid::Contains(cellX, cellY)) {
        return true;
    }
    const std::int16_t code = context.grid.at(static_cast<int>(cellX), static_cast<int>(cellY));
    return context.pass == Pass::Walls ? IsGameWall(code) : code == kExitDoorCode;
}

// Every ray's first sample lies on the player, so its cell (with the guard
// for positions far off the grid) is found once per pass. From ray to ray
// that sample differs at most in the sign of a zero, which leaves its cell
// alone; a heading that is not finite spoils the sample of every ray alike.
void FindStart(MarchRules& context, const ViewPose& pose) {
    const Sample start = SampleAt(RayFrom(pose, 0), 0);
    context.startCellX = start.cellX;
    context.startCellY = start.cellY;
    context.endsAtStart = EndsRay(context, start.cellX, start.cellY);
    if (context.sight != nullptr) {
        context.sight->NoteIfInGrid(start.cellX, start.cellY);
    }
}

void HandleHit(PassContext& context, int rayOffset) {
    RenderState& render = context.render;
    const std::int64_t cellX = static_cast<std::int64_t>(render.RayCellX);
    const std::int64_t cellY = static_cast<std::int64_t>(render.RayCellY);
    const bool inside = LevelGrid::Contains(cellX, cellY);
    std::int16_t textureIndex = kDoorTexture;
    if (context.pass == Pass::Walls) {
        if (!inside) {
            return;
        }
        // Distance across the view, not along the ray, so walls stay straight.
        render.RayDistance = static_cast<float>(double{render.RayDistance} *
                                                render.CosineTable[rayOffset + kRayCount / 2]);
        textureIndex = static_cast<std::int16_t>(
            context.grid.at(static_cast<int>(cellX), static_cast<int>(cellY)) - 1);
    }
    const FaceHit face = TestFaces(render.PrevRayX, render.PrevRayY, render.RayX, render.RayY,
                                   render.RayCellX, render.RayCellY);
    if (face.passed) {
        DrawSliceRows(render, context.texture, context.frame, kFrameHeight,
                      static_cast<float>(rayOffset + kRayCount / 2), render.RayDistance,
                      face.offset, textureIndex, face.side);
    }
}

void Keep(RenderState& render, const Sample& sample) {
    render.RayX = sample.x;
    render.RayY = sample.y;
    render.RayCellX = static_cast<float>(sample.cellX);
    render.RayCellY = static_cast<float>(sample.cellY);
}

// Where a march stopped: its last sample, that sample's cell, and whether the
// cell ended the ray.
struct MarchEnd {
    std::int64_t d;
    std::int64_t cellX;
    std::int64_t cellY;
    bool ended;
};

// Walks the ray from the player's cell through the cells it enters, up to
// the pass's reach: a cell's samples all end the ray or none does, so only
// the first sample of each new cell is looked at. Each axis is walked on its
// own, and only the one whose cell changes is sampled. Leaving the grid ends
// the ray, so every cell walked lies in the grid.
MarchEnd MarchFromStart(const MarchRules& context, const Ray& ray) {
    AxisWalk xs(ray.px, ray.c, context.startCellX, context.reach);
    AxisWalk ys(ray.py, ray.s, context.startCellY, context.reach);
    while (true) {
        const std::int64_t d = std::min(xs.NextChange(), ys.NextChange());
        if (d > context.reach) {
            return {context.reach, xs.Cell(), ys.Cell(), false};
        }
        if (xs.NextChange() == d) {
            xs.MoveOn();
        }
        if (ys.NextChange() == d) {
            ys.MoveOn();
        }
        if (context.sight != nullptr) {
            context.sight->NoteIfInGrid(xs.Cell(), ys.Cell());
        }
        if (EndsRay(context, xs.Cell(), ys.Cell())) {
            return {d, xs.Cell(), ys.Cell(), true};
        }
    }
}

// Marches one ray in steps of one world unit and draws what it meets. The ray
// state is left exactly as a sample-by-sample march leaves it.
void CastRay(PassContext& context, const ViewPose& pose, int rayOffset) {
    RenderState& render = context.render;
    render.RayOffset = static_cast<float>(rayOffset);
    const Ray ray = RayFrom(pose, rayOffset);
    MarchEnd end{0, context.startCellX, context.startCellY, true};
    if (!context.endsAtStart) {
        end = MarchFromStart(context, ray);
    }
    // A ray that ends at its first sample keeps the last sample of the one
    // before as its previous one.
    render.PrevRayX = end.d > 0 ? ray.X(end.d - 1) : render.RayX;
    render.PrevRayY = end.d > 0 ? ray.Y(end.d - 1) : render.RayY;
    Keep(render, {ray.X(end.d), ray.Y(end.d), end.cellX, end.cellY});
    // Nothing within reach leaves the distance one past the last sample.
    render.RayDistance = static_cast<float>(end.ended ? end.d : end.d + 1);
    if (end.ended) {
        HandleHit(context, rayOffset);
    }
}

// Which rays of the door pass can meet a door: the player's surroundings hold
// only a few exit cells, and perhaps a stretch beyond the grid's edge, which
// ends a ray just as an exit cell does. Each is seen from the player under a
// range of ray offsets. Rays outside every range run to their last sample, so
// their march can be left out.
class DoorSight {
  public:
    DoorSight(const ViewPose& pose, const LevelGrid& grid, std::int64_t reach) {
        // Beyond this a float's rounding could outgrow the one-unit margin.
        constexpr float kNearOrigin = 65536;
        if (!(std::fabs(pose.PlayerX) < kNearOrigin && std::fabs(pose.PlayerY) < kNearOrigin)) {
            everyRay_ = true;
            return;
        }
        // Every sample lies within reach units of the player, give or take its
        // rounding to a float, and cells grow with the coordinate.
        const double margin = static_cast<double>(reach) + 1;
        const Span xs{pose.PlayerX - margin, pose.PlayerX + margin};
        const Span ys{pose.PlayerY - margin, pose.PlayerY + margin};
        AddBeyondTheEdge(pose, xs, ys);
        const std::int64_t lowX = std::max<std::int64_t>(CellHolding(xs.low), 0);
        const std::int64_t highX = std::min<std::int64_t>(CellHolding(xs.high), kGridSize - 1);
        const std::int64_t lowY = std::max<std::int64_t>(CellHolding(ys.low), 0);
        const std::int64_t highY = std::min<std::int64_t>(CellHolding(ys.high), kGridSize - 1);
        for (std::int64_t x = lowX; x <= highX && !everyRay_; ++x) {
            for (std::int64_t y = lowY; y <= highY && !everyRay_; ++y) {
                if (grid.at(static_cast<int>(x), static_cast<int>(y)) == kExitDoorCode) {
                    AddArea(pose, CellSpan(x), CellSpan(y));
                }
            }
        }
    }

    bool NoRayMeetsADoor() const { return !everyRay_ && count_ == 0; }

    bool MayMeetADoor(int rayOffset) const {
        if (everyRay_) {
            return true;
        }
        for (int i = 0; i < count_; ++i) {
            if (rayOffset >= low_[i] && rayOffset <= high_[i]) {
                return true;
            }
        }
        return false;
    }

  private:
    // Up to eight exit cells and the four sides beyond the grid.
    static constexpr int kMaxAreas = 12;
    static constexpr double kPi = 3.14159265358979323846;

    // A range of coordinates along one axis.
    struct Span {
        double low;
        double high;
    };

    // Coordinates that round into cell `cell`, widened by a unit each way for
    // the rounding of samples to floats.
    static Span CellSpan(std::int64_t cell) {
        return {FirstUnitOf(cell) - kHalfUnit - 1, LastUnitOf(cell) + kHalfUnit + 1};
    }

    // The parts of the surroundings `xs` by `ys` whose coordinates round into
    // cells outside the grid, widened by a unit toward the grid.
    void AddBeyondTheEdge(const ViewPose& pose, Span xs, Span ys) {
        const double first = CellSpan(0).low + 2;             // below it lies cell -1
        const double last = CellSpan(kGridSize - 1).high - 2; // above it lies cell 201
        if (xs.low < first) {
            AddArea(pose, {xs.low - 1, first}, {ys.low - 1, ys.high + 1});
        }
        if (xs.high > last) {
            AddArea(pose, {last, xs.high + 1}, {ys.low - 1, ys.high + 1});
        }
        if (ys.low < first) {
            AddArea(pose, {xs.low - 1, xs.high + 1}, {ys.low - 1, first});
        }
        if (ys.high > last) {
            AddArea(pose, {xs.low - 1, xs.high + 1}, {last, ys.high + 1});
        }
    }

    // The ray offsets, in half-degrees from the heading, under which the area
    // lies: its corners' angles measured from the angle of its middle, which
    // stays clear of the wrap at half a turn. An area around the player is
    // seen by every ray.
    void AddArea(const ViewPose& pose, Span xs, Span ys) {
        const auto [x0, x1] = xs;
        const auto [y0, y1] = ys;
        const double px = pose.PlayerX;
        const double py = pose.PlayerY;
        if (count_ == kMaxAreas || (px >= x0 && px <= x1 && py >= y0 && py <= y1)) {
            everyRay_ = true;
            return;
        }
        const double heading = RayAngle(pose, 0);
        const double middle = std::atan2((y0 + y1) / 2 - py, (x0 + x1) / 2 - px);
        double low = 0;
        double high = 0;
        for (const auto& [cx, cy] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
            const double angle = std::remainder(std::atan2(cy - py, cx - px) - middle, 2 * kPi);
            low = std::min(low, angle);
            high = std::max(high, angle);
        }
        const double centre = std::remainder(middle - heading, 2 * kPi);
        // A millionth of a half-degree more each way: the angles carry rounding.
        constexpr double kSlack = 1e-6;
        low_[count_] = (centre + low) * RadianDivisor - kSlack;
        high_[count_] = (centre + high) * RadianDivisor + kSlack;
        ++count_;
    }

    bool everyRay_ = false;
    int count_ = 0;
    std::array<double, kMaxAreas> low_{};
    std::array<double, kMaxAreas> high_{};
};

// The state a ray leaves when it meets nothing within reach.
void LeaveRayAtReach(RenderState& render, const ViewPose& pose, int rayOffset, std::int64_t reach) {
    render.RayOffset = static_cast<float>(rayOffset);
    const Ray ray = RayFrom(pose, rayOffset);
    render.PrevRayX = ray.X(reach - 1);
    render.PrevRayY = ray.Y(reach - 1);
    Keep(render, SampleAt(ray, reach));
    render.RayDistance = static_cast<float>(reach + 1);
}

void CastAllRays(PassContext& context, const ViewPose& pose) {
    constexpr int kFirstRay = -(kRayCount / 2);
    constexpr int kLastRay = kRayCount / 2;
    if (context.pass == Pass::Walls) {
        for (int rayOffset = kFirstRay; rayOffset <= kLastRay; ++rayOffset) {
            CastRay(context, pose, rayOffset);
        }
        return;
    }
    const DoorSight sight(pose, context.grid, context.reach);
    if (sight.NoRayMeetsADoor()) {
        LeaveRayAtReach(context.render, pose, kLastRay, context.reach);
        return;
    }
    // A ray left out still hands its last samples to the next ray marched,
    // so only the latest one left out is worked out, when it is needed.
    bool leftOut = false;
    for (int rayOffset = kFirstRay; rayOffset <= kLastRay; ++rayOffset) {
        if (!sight.MayMeetADoor(rayOffset)) {
            leftOut = true;
            continue;
        }
        if (leftOut) {
            LeaveRayAtReach(context.render, pose, rayOffset - 1, context.reach);
            leftOut = false;
        }
        CastRay(context, pose, rayOffset);
    }
    if (leftOut) {
        LeaveRayAtReach(context.render, pose, kLastRay, context.reach);
    }
}

} // namespace

void CastWalls(RenderState& render, const ViewPose& pose, const LevelGrid& grid,
               const Surface24& TextureSurface, Surface24& FrameSurface) {
    CopyBackdrop(render, FrameSurface);
    PassContext context{{grid, Pass::Walls, kWallReach},
                        render,
                        SurfacePixelRows(TextureSurface),
                        SurfacePixelRows(FrameSurface)};
    const ViewPose from = ViewpointOutsideWalls(pose, grid);
    FindStart(context, from);
    CastAllRays(context, from);
}

void CastExitDoor(RenderState& render, const ViewPose& pose, const LevelGrid& grid,
                  const Surface24& TextureSurface, Surface24& FrameSurface) {
    PassContext context{{grid, Pass::ExitDoor, kDoorReach},
                        render,
                        SurfacePixelRows(TextureSurface),
                        SurfacePixelRows(FrameSurface)};
    const ViewPose from = ViewpointOutsideWalls(pose, grid);
    FindStart(context, from);
    CastAllRays(context, from);
}

void NoteWallSight(const ViewPose& pose, const LevelGrid& grid, CellSight& sight) {
    MarchRules rules{grid, Pass::Walls, kWallReach};
    rules.sight = &sight;
    const ViewPose from = ViewpointOutsideWalls(pose, grid);
    FindStart(rules, from);
    if (rules.endsAtStart) {
        return;
    }
    for (int rayOffset = -(kRayCount / 2); rayOffset <= kRayCount / 2; ++rayOffset) {
        MarchFromStart(rules, RayFrom(from, rayOffset));
    }
}

} // namespace corvennel
