#pragma once

#include "level/level_grid.h"
#include "render/high_atlas.h"
#include "render/high_brightness.h"
#include "render/high_ray.h"
#include "render/high_strip.h"
#include "render/view_pose.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace corvennel {

// How far the high view draws walls, in world units: 56 cells.
inline constexpr double kHighReach = 56 * 32;
// Where walls start to fade into the backdrop, in world units: about where
// the classic view stops drawing them.
inline constexpr double kHighFogStart = 6 * 32;
// The high view's field of view across, in degrees: the classic view's
// first, and as wide as the player chooses up to the last.
inline constexpr int kNarrowestFieldOfView = 60;
inline constexpr int kWidestFieldOfView = 110;

// What one column of the high view shows over the backdrop: a wall, and the
// exit door drawn over it (empty strips where there is none).
struct HighColumnPlan {
    FaceStrip wall;
    FaceStrip door;
};

// What the high view keeps for one view size: the ray of each column, what
// it meets and what each column shows. Made again only when the size changes, so a frame
// allocates nothing.
class HighView {
  public:
    // Gets ready for views of width x height; nothing happens when the view
    // already has that size.
    void Resize(int width, int height);
    // The field of view across, in degrees (kNarrowestFieldOfView to
    // kWidestFieldOfView, clamped); 60 until set.
    void SetFieldOfView(int degrees);
    int FieldOfView() const { return fieldOfView_; }
    // How many rows a wall one unit away spans, for each row of the view:
    // 40 at 60 degrees, fewer as the view widens, so that walls keep their shape.
    double WallRows() const { return wallRows_; }
    // How bright the backdrop and the fog are drawn; the atlas handed to
    // RenderHighView is brightened the same way (BrightenHighAtlas).
    void SetBrightness(const Brightness& brightness) { brightness_ = brightness; }
    const Brightness& GetBrightness() const { return brightness_; }

    int Width() const { return width_; }
    int Height() const { return height_; }

    // How far right of the heading each column's ray runs, for each unit
    // ahead: tan(half the field of view) x (2 (x + 0.5) / width - 1) for
    // column x, through the middle of each pixel; at 60 degrees the classic
    // view's span.
    std::span<const double> Across() const { return across_; }

    // What each column's ray meets in the frame being drawn.
    std::span<HighRayHits> Hits() { return hits_; }

    // What column x shows in the frame being drawn.
    HighColumnPlan& Plan(int x) { return plans_[static_cast<std::size_t>(x)]; }

  private:
    void Aim();

    int width_ = 0;
    int height_ = 0;
    int fieldOfView_ = kNarrowestFieldOfView;
    double wallRows_ = 40;
    Brightness brightness_;
    std::vector<double> across_;
    std::vector<HighRayHits> hits_;
    std::vector<HighColumnPlan> plans_;
};

// The level's ceiling colour 0xFFRRGGBB for a level colour 0x00BBGGRR, and
// its floor (the darker shade), as the classic backdrop paints them.
std::uint32_t HighCeilingColour(std::int32_t lgMazeColor);
std::uint32_t HighFloorColour(std::int32_t lgMazeColor);
// The fog far walls fade into, the same above and below the horizon: the
// backdrop's two colours averaged and darkened to half, channel by channel.
std::uint32_t HighFogColour(std::int32_t lgMazeColor);

// Draws the high-detail 3D view of `grid` (game codes) from `pose` into
// width x height pixels 0xFFRRGGBB, rows `strideInPixels` apart from
// `pixels`: the ceiling (level colour) above the middle row, the floor (its
// darker shade) from it down, one ray per column with walls up to kHighReach
// fading into the fog colour (HighFogColour) from kHighFogStart on, the fog
// standing at kHighReach where a column meets no wall, and the first exit door in
// front of a wall drawn through its mask. Seen from ViewpointClearOfWalls.
// A wall half as far away is twice as tall; at distance d it spans 40 x
// height / d rows. An atlas that is not loaded, or a pose that is not
// finite, draws the backdrop alone. Same input, same pixels. With `sight`,
// the cells the rays reach are noted there too.
void RenderHighView(HighView& view, const HighAtlas& atlas, const ViewPose& pose,
                    const LevelGrid& grid, std::int32_t lgMazeColor, std::uint32_t* pixels,
                    std::ptrdiff_t strideInPixels, int width, int height,
                    CellSight* sight = nullptr);

} // namespace corvennel
