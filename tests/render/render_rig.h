#pragma once

// The renderer with its tables built, the test atlas loaded and the frame and
// view surfaces created, as the game window sets it up.

#include "render/renderer.h"
#include "test_atlas.h"

#include <cstring>

namespace corvennel::testing {

struct RenderRig {
    RenderState render;
    Surface24 texture;
    Surface24 frame;
    Surface24 view;

    RenderRig() {
        BuildCosineTable(render);
        BuildColumnTables(render);
        MakeAtlasSurface(texture);
        SurfaceCreate(frame, kFrameSurfaceWidth, kFrameSurfaceHeight);
        SurfaceCreate(view, kViewWidth, kViewHeight);
    }

    Pixel24 FramePixel(int x, int y) const { return PixelOf(frame, x, y); }
    Pixel24 ViewPixel(int x, int y) const { return PixelOf(view, x, y); }

    // Fills the whole frame surface with one colour.
    void FillFrame(Pixel24 colour) {
        const PixelRows rows = SurfacePixelRows(frame);
        for (int y = 0; y < rows.height; ++y) {
            for (int x = 0; x < rows.width; ++x) {
                std::memcpy(rows.Row(y) + x * 3, &colour, 3);
            }
        }
    }

    static Pixel24 PixelOf(const Surface24& surface, int x, int y) {
        const std::uint8_t* p = SurfacePixelRows(surface).Row(y) + x * kBytesPerPixel;
        return {p[0], p[1], p[2]};
    }
};

} // namespace corvennel::testing
