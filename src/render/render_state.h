#pragma once

#include "surface/surface24.h"

#include <array>
#include <cstdint>

namespace corvennel {

// Frame size of the 3D view in pixels: the top-left block of FrameSurface.
inline constexpr int kFrameWidth = 120;
inline constexpr int kFrameHeight = 80;
// Rays per frame: one per frame column 0..120 (column 120 is drawn, never shown).
inline constexpr int kRayCount = 121;
// Size of the view the frame is stretched onto, in pixels.
inline constexpr int kViewWidth = 540;
inline constexpr int kViewHeight = 320;
// Size of FrameSurface in pixels.
inline constexpr int kFrameSurfaceWidth = 540;
inline constexpr int kFrameSurfaceHeight = 320;

// What the renderer keeps for the whole run: its tables, the backdrop picture
// and the ray state the two passes share. The ray fields are never reset; they
// carry over from ray to ray and from pass to pass.
struct RenderState {
    // Cosine of each ray's offset from the heading, by frame column.
    std::array<double, kRayCount> CosineTable{};
    // Rows covered by a wall slice at each rounded distance 0..201: SliceTop[k]
    // to SliceBottom[k] - 1. Entries 0 and 201 stay 0.
    std::array<float, 202> SliceBottom{};
    std::array<float, 202> SliceTop{};

    // The 120 x 80 backdrop of ceiling and floor; black until the first level.
    Surface24 Picture3;

    float RayOffset = 0;   // half-degrees from the heading, -60..60
    float RayDistance = 0; // world units along the ray; corrected after a wall hit
    float RayX = 0;        // world units
    float RayY = 0;
    float PrevRayX = 0; // the sample before the current one
    float PrevRayY = 0;
    float RayCellX = 0; // cell of the current sample
    float RayCellY = 0;

    // Creates the (black) backdrop; the tables stay empty until built.
    RenderState();
};

} // namespace corvennel
