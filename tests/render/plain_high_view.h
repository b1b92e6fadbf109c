#pragma once

// The high-detail view written the plain way: each column's ray crosses the
// grid's lines one by one, each crossing worked out afresh from the viewer,
// and each pixel is found on its own from the atlas picture as its file
// holds it. The real renderer must draw the same pictures.

#include "level/level_grid.h"
#include "render/view_pose.h"
#include "surface/bmp_decode.h"

#include <cstdint>
#include <vector>

namespace corvennel::plain {

// The view of `grid` from `pose`, width x height pixels 0xFFRRGGBB, row by
// row, `fieldOfView` degrees across. An empty `atlas` draws the backdrop alone.
std::vector<std::uint32_t> RenderHighView(const DecodedImage& atlas, const ViewPose& pose,
                                          const LevelGrid& grid, std::int32_t lgMazeColor,
                                          int width, int height, int fieldOfView = 60);

} // namespace corvennel::plain
