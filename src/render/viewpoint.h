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

// Where the high-detail view is cast from: ViewpointOutsideWalls, then kept
// at least kStandOff units from every wall face and wall corner of the cell
// it lies in, so that a player pressed to a wall sees the wall's texture and
// its surroundings rather than a few magnified texels. The classic view keeps
// its own rule; the heading never changes.
ViewPose ViewpointClearOfWalls(const ViewPose& pose, const LevelGrid& grid);

} // namespace corvennel
