#pragma once

// The 3D view: projection tables, backdrop, the wall and exit-door ray passes
// and the stretch of the 120 x 80 frame onto the 540 x 320 view.
//
// How a window drives it (all on the one game thread):
//
//   RenderState render;                  // owns the backdrop and the ray state
//   BuildCosineTable(render);            // once, at startup
//   BuildColumnTables(render);
//   Surface24 TextureSurface, FrameSurface;
//   SurfaceLoadBmp(TextureSurface, dir + "/textures.bmp", 0, 0);
//   SurfaceCreate(FrameSurface, 540, 320);
//   QImage view(540, 320, QImage::Format_RGB32);               // the screen's format
//
//   PaintBackdrop(render, state.lgMazeColor);                  // each level start
//
//   const ViewPose pose = PoseOf(state);                       // each pass:
//   CastWalls(render, pose, state.GameGrid, TextureSurface, FrameSurface);
//   CastExitDoor(render, pose, state.GameGrid, TextureSurface, FrameSurface);
//   PresentFrame32(FrameSurface, reinterpret_cast<std::uint32_t*>(view.bits()),
//                  view.bytesPerLine());
//
// PresentFrame does the same stretch onto a 24-bit surface (bytes B, G, R).
//
// A TextureSurface that failed to load draws nothing: the frame shows the
// backdrop only. No call allocates memory after startup.
//
// The high-detail view draws straight into the screen's pixels at any size,
// one ray per column, with no frame and no stretch:
//
//   HighAtlas atlas;
//   LoadHighAtlas(dir / kHighTextureAtlasFileName, atlas);    // once
//   HighView high;                                             // per window
//   RenderHighView(high, atlas, pose, state.GameGrid, state.lgMazeColor,
//                  reinterpret_cast<std::uint32_t*>(image.bits()),
//                  image.bytesPerLine() / 4, image.width(), image.height());

#include "render/backdrop.h"
#include "render/high_atlas.h"
#include "render/high_view.h"
#include "render/present.h"
#include "render/projection_tables.h"
#include "render/ray_cast.h"
#include "render/render_state.h"
#include "render/viewpoint.h"
#include "render/wall_slice.h"
