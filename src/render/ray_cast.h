#pragma once

#include "level/level_grid.h"
#include "render/cell_sight.h"
#include "render/render_state.h"
#include "render/view_pose.h"

namespace corvennel {

// The wall pass: copies the backdrop into the frame, then for each of the 121
// rays from `pose` draws the first wall of `grid` (game codes) within 200 world
// units. A pose inside a wall cell is seen from just outside it (ViewpointOutsideWalls).
void CastWalls(RenderState& render, const ViewPose& pose, const LevelGrid& grid,
               const Surface24& TextureSurface, Surface24& FrameSurface);

// The exit-door pass: for each ray that reaches the exit cell (or leaves the
// grid) within 100 world units, draws the door over whatever is there; seen
// from the same viewpoint as the wall pass.
void CastExitDoor(RenderState& render, const ViewPose& pose, const LevelGrid& grid,
                  const Surface24& TextureSurface, Surface24& FrameSurface);

// Notes in `sight` the cells the wall pass's rays from `pose` reach: the
// open cells they cross and the wall that stops each one. Draws nothing and
// leaves the ray state alone, so it can follow every pass of play.
void NoteWallSight(const ViewPose& pose, const LevelGrid& grid, CellSight& sight);

} // namespace corvennel
