#pragma once

// The 3D view: projection tables, backdrop, the wall and exit-door ray passes
// and the stretch of the 120 x 80 frame onto the 540 x 320 view.
//
// How a window drives it (all on the one game thread):
//
//   RenderState render;                  // owns the backdrop and the ray state
//   BuildCosineTable(render);            // once, at startup
//   BuildColumnTables(render);
//   Surface24 TextureSurface, FrameSurface, View;
//   SurfaceLoadBmp(TextureSurface, dir + "/textures.bmp", 0, 0);
//   SurfaceCreate(FrameSurface, 540, 320);
//   SurfaceCreate(View, 540, 320);
//
//   PaintBackdrop(render, state.lgMazeColor);                  // each level start
//
//   CastWalls(render, state, TextureSurface, FrameSurface);    // each pass, in
//   CastExitDoor(render, state, TextureSurface, FrameSurface); // this order
//   PresentFrame(FrameSurface, View);
//   PixelRows rows = SurfacePixelRows(View);  // 540 x 320, bytes B, G, R
//   QImage image(rows.data, rows.width, rows.height, rows.stride, QImage::Format_BGR888);
//
// A TextureSurface that failed to load draws nothing: the frame shows the
// backdrop only. No call allocates memory after startup.

#include "render/backdrop.h"
#include "render/present.h"
#include "render/projection_tables.h"
#include "render/ray_cast.h"
#include "render/render_state.h"
#include "render/wall_slice.h"
