/*
 * Paints the ceiling and floor colours into render.Picture3, and copies that picture's rows into a
 * frame surface. A new level colour reaches the frame only when painting comes before the copy.
 */
#include "render/backdrop.h"

#include "level/level_colour.h"

#include <algorithm>
#include <cstring>

namespace corvennel {

void PaintBackdrop(RenderState& render, std::int32_t lgMazeColor) {
    Surface24& picture = render.Picture3;
    const PixelRows rows = SurfacePixelRows(picture);
    if (rows.data == nullptr) {
        return;
    }
    // Clears the whole surface, since the loop below paints only the kFrameWidth x kFrameHeight
    // block.
    for (int y = 0; y < rows.height; ++y) {
        std::memset(rows.Row(y), 0, static_cast<std::size_t>(rows.width) * kBytesPerPixel);
    }
    const std::int32_t ceiling = lgMazeColor;
    const std::int32_t floor = DarkerShade(lgMazeColor);
    for (int x = 0; x < kFrameWidth; ++x) {
        for (int y = 0; y < kFrameHeight; ++y) {
            SetPixel(picture.Dc, x, y, y < kFrameHeight / 2 ? ceiling : floor);
        }
    }
}

void CopyBackdrop(const RenderState& render, Surface24& FrameSurface) {
    const PixelRows from = SurfacePixelRows(render.Picture3);
    const PixelRows to = SurfacePixelRows(FrameSurface);
    if (from.data == nullptr || to.data == nullptr) {
        return;
    }
    // The smallest bounds keep each row copy inside both surfaces: a frame 100 pixels wide takes
    // only 100 of the 120.
    const int width = std::min({kFrameWidth, from.width, to.width});
    const int height = std::min({kFrameHeight, from.height, to.height});
    for (int y = 0; y < height; ++y) {
        std::memcpy(to.Row(y), from.Row(y), static_cast<std::size_t>(width) * kBytesPerPixel);
    }
}

} // namespace corvennel
