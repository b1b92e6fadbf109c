#pragma once

#include "level/level_grid.h"
#include "render/view_pose.h"

namespace corvennel {

// Where the view of `pose` is cast from. A step of play can end up to two
// units inside a wall cell; seen from there every ray would start in the
// wall and meet nothing. So a viewpoint in a wall cell is moved to the
// nearest point of an open neighbouring cell (across a face or a corner, in
// the grid) that keeps a quarter of a cell from that cell's sides: the player
// sees the wall he pressed into close up and textured, and the open maze
// beside it. Any other viewpoint, and one walled in on all sides, is kept as
// it is; the heading never changes.
ViewPose ViewpointOutsideWalls(const ViewPose& pose, const LevelGrid& grid);

} // namespace corvennel
