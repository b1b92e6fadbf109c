/*
 * Draws the view one sample at a time, as the reference for the faster renderer. Both passes share
 * March, which steps a ray per column until a cell stops it, tests which face was crossed and has
 * DrawWallSlice stretch one texture column into the frame. CastWalls must run first, since it lays
 * down the backdrop that CastExitDoor then draws over. Ray fields stay in RenderState between
 * columns and passes, so call order affects results.
 */
#include "plain_renderer.h"

#include "level/world_units.h"
#include "render/face_test.h"
#include "render/viewpoint.h"

#include <cmath>

namespace corvennel::plain {

void DrawWallSlice(const RenderState& render, const Surface24& TextureSurface,
                   Surface24& FrameSurface, float column, float distance, float offset,
                   std::int16_t textureIndex, std::uint8_t side) {
    if (!SurfaceIsValid(TextureSurface)) {
        return;
    }
    const int k = static_cast<int>(RoundHalfEven(distance));
    const int top = static_cast<int>(render.SliceTop[k]);
    const int h = static_cast<int>(render.SliceBottom[k]) - top;
    const double r = RoundHalfEven(offset);
    int size = 8;
    double sourceX = 8.0 * textureIndex + std::trunc(r / 4);
    int sourceRow = side == 0 ? 96 : 104;
    // The slice's height picks the texture size. With index 2 and offset 10, h = 40 reads x = 64 +
    // 10 = 74, h = 20 reads 32 + 5 = 37 and h = 10 reads 16 + 2 = 18.
    if (h > 32) {
        size = 32;
        sourceX = 32.0 * textureIndex + r;
        sourceRow = side == 0 ? 0 : 32;
    } else if (h > 16) {
        size = 16;
        sourceX = 16.0 * textureIndex + std::trunc(r / 2);
        sourceRow = side == 0 ? 64 : 80;
    }
    // Written negated so that NaN is turned away too; converting it to int would be undefined.
    if (!(std::fabs(sourceX) < 1e6)) {
        return; // far outside the atlas
    }
    const int x = static_cast<int>(sourceX);
    const int col = static_cast<int>(column);
    // The mask lies one tile to the right. The AND must come first: it blackens the frame where
    // the mask is black and keeps it where white, then the OR adds the picture. At size 8 the
    // slice is copied opaque.
    if (textureIndex == 26 && size > 8) {
        StretchBlt(FrameSurface.Dc, col, top, 1, h, TextureSurface.Dc, x + size, sourceRow, 1, size,
                   RasterOp::SrcAnd);
        StretchBlt(FrameSurface.Dc, col, top, 1, h, TextureSurface.Dc, x, sourceRow, 1, size,
                   RasterOp::SrcPaint);
    } else {
        StretchBlt(FrameSurface.Dc, col, top, 1, h, TextureSurface.Dc, x, sourceRow, 1, size,
                   RasterOp::SrcCopy);
    }
}

namespace {

void March(RenderState& r, const GameState& state, const Surface24& texture, Surface24& frame,
           bool walls) {
    const float reach = walls ? 200 : 100;
    // A player standing in a wall cell is seen from just outside it.
    const ViewPose from = ViewpointOutsideWalls(PoseOf(state), state.GameGrid);
    for (int offset = -60; offset <= 60; ++offset) {
        r.RayOffset = static_cast<float>(offset);
        const double theta = (double{state.Heading} + r.RayOffset) / RadianDivisor;
        // The same angle for every sample of the ray, so once is enough.
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        // The counter is itself ray state: a ray that meets nothing leaves it at reach + 1.
        for (r.RayDistance = 0; r.RayDistance <= reach; r.RayDistance += 1) {
            // At distance 0 this takes the last sample of the column or pass before.
            r.PrevRayX = r.RayX;
            r.PrevRayY = r.RayY;
            r.RayX = static_cast<float>(from.PlayerX + c * r.RayDistance);
            r.RayY = static_cast<float>(from.PlayerY + s * r.RayDistance);
            const std::int64_t cellX = CellHolding(r.RayX);
            const std::int64_t cellY = CellHolding(r.RayY);
            r.RayCellX = static_cast<float>(cellX);
            r.RayCellY = static_cast<float>(cellY);
            const bool inside = LevelGrid::Contains(cellX, cellY);
            if (walls && !inside) {
                break;
            }
            const std::int16_t code =
                inside ? state.GameGrid.at(static_cast<int>(cellX), static_cast<int>(cellY)) : 0;
            // Outside the grid, only the door pass gets this far, and it goes on to the face test.
            if (inside && (walls ? code <= 0 : code != kExitDoorCode)) {
                continue;
            }
            if (walls) {
                r.RayDistance =
                    static_cast<float>(double{r.RayDistance} * r.CosineTable[60 + offset]);
            }
            const FaceHit face =
                TestFaces(r.PrevRayX, r.PrevRayY, r.RayX, r.RayY, r.RayCellX, r.RayCellY);
            if (face.passed) {
                DrawWallSlice(r, texture, frame, static_cast<float>(60 + offset), r.RayDistance,
                              face.offset, static_cast<std::int16_t>(walls ? code - 1 : 26),
                              face.side);
            }
            break;
        }
    }
}

} // namespace

void CastWalls(RenderState& render, const GameState& state, const Surface24& TextureSurface,
               Surface24& FrameSurface) {
    // Column 120 is not cleared here, so it keeps earlier drawing.
    BitBlt(FrameSurface.Dc, 0, 0, 120, 80, render.Picture3.Dc, 0, 0, RasterOp::SrcCopy);
    March(render, state, TextureSurface, FrameSurface, true);
}

void CastExitDoor(RenderState& render, const GameState& state, const Surface24& TextureSurface,
                  Surface24& FrameSurface) {
    March(render, state, TextureSurface, FrameSurface, false);
}

void PresentFrame(const Surface24& FrameSurface, Surface24& view) {
    StretchBlt(view.Dc, 0, 0, 540, 320, FrameSurface.Dc, 0, 0, 120, 80, RasterOp::SrcCopy);
}

} // namespace corvennel::plain
