/*
 * Checks how a level's colour becomes the picture behind the walls, and how the small frame is
 * enlarged. PaintBackdrop prepares ceiling and floor in the render state, CopyBackdrop puts them
 * into the 120 x 80 frame block, and PresentFrame stretches that block to the 540 x 320 view.
 * PresentFrame is checked against worked-out positions first, and then serves as the measure for
 * PresentFrame32, which writes 32-bit pixels. Each test builds its own rig, so no paint carries
 * over.
 */
#include "render/backdrop.h"

#include "level/level_colour.h"
#include "render/present.h"
#include "render/ray_cast.h"
#include "render_rig.h"
#include "test_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace corvennel {
namespace {

using testing::RenderRig;

TEST(Backdrop, IsBlackBeforeTheFirstLevel) {
    RenderRig rig;
    rig.FillFrame({1, 2, 3});
    CopyBackdrop(rig.render, rig.frame);
    EXPECT_EQ(rig.FramePixel(0, 0), Pixel24{});
    EXPECT_EQ(rig.FramePixel(119, 79), Pixel24{});
}

TEST(Backdrop, CopyFillsTheFrameBlockWithCeilingAndFloor) {
    RenderRig rig;
    const Pixel24 elsewhere{1, 2, 3};
    rig.FillFrame(elsewhere);
    PaintBackdrop(rig.render, 0x00FFFFFF);
    CopyBackdrop(rig.render, rig.frame);
    for (int x = 0; x < 120; ++x) {
        for (int y = 0; y < 80; ++y) {
            // White's floor is 0x00800000 and not a grey: the expected value is the colour halved
            // as one number, 16777215 / 2 = 8388607.5 rounded up to 8388608, with no regard for
            // its channels.
            ASSERT_EQ(rig.FramePixel(x, y), PixelFromColour(y < 40 ? 0x00FFFFFF : 0x00800000))
                << x << "," << y;
        }
    }
    // Column 120 and row 80 lie outside the frame block.
    EXPECT_EQ(rig.FramePixel(120, 0), elsewhere);
    EXPECT_EQ(rig.FramePixel(0, 80), elsewhere);
}

TEST(Backdrop, ANewLevelColourRepaintsIt) {
    RenderRig rig;
    PaintBackdrop(rig.render, 0x00FFFFFF);
    PaintBackdrop(rig.render, 0x00000003);
    CopyBackdrop(rig.render, rig.frame);
    EXPECT_EQ(rig.FramePixel(5, 5), PixelFromColour(0x00000003));
    EXPECT_EQ(rig.FramePixel(5, 75), PixelFromColour(0x00000002));
}

TEST(Backdrop, APassThatDrawsNothingPresentsTheBackdropFourRowsPerFrameRow) {
    RenderRig rig;
    auto state = testing::OpenLevel();
    state->lgMazeColor = 0x00204080;
    state->PlayerX = 3200;
    state->PlayerY = 3200;
    PaintBackdrop(rig.render, state->lgMazeColor);
    // There is no CopyBackdrop here: the casts are the only calls before the present that are
    // handed the frame, so the backdrop must reach it through them even when they draw no wall or
    // door.
    CastWalls(rig.render, PoseOf(*state), state->GameGrid, rig.texture, rig.frame);
    CastExitDoor(rig.render, PoseOf(*state), state->GameGrid, rig.texture, rig.frame);
    PresentFrame(rig.frame, rig.view);
    for (int y = 0; y < 320; ++y) {
        const Pixel24 expected = PixelFromColour(y < 160 ? 0x00204080 : DarkerShade(0x00204080));
        for (int x = 0; x < 540; ++x) {
            ASSERT_EQ(rig.ViewPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(Present, StretchesEachFramePixelOverFourOrFiveColumnsAndFourRows) {
    RenderRig rig;
    const PixelRows frame = SurfacePixelRows(rig.frame);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Each pixel carries its own column and row, so a view pixel tells which frame pixel
            // it came from.
            std::uint8_t* p = frame.Row(y) + x * 3;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 7;
        }
    }
    PresentFrame(rig.frame, rig.view);
    int viewX = 0;
    for (int x = 0; x < 120; ++x) {
        // 540 / 120 is 4.5, so even columns take five view columns and odd ones four: column 0
        // covers 0 to 4, column 1 covers 5 to 8, column 2 covers 9 to 13.
        const int run = x % 2 == 0 ? 5 : 4;
        for (int i = 0; i < run; ++i, ++viewX) {
            for (int y = 0; y < 320; ++y) {
                ASSERT_EQ(rig.ViewPixel(viewX, y), (Pixel24{static_cast<std::uint8_t>(x),
                                                            static_cast<std::uint8_t>(y / 4), 7}))
                    << viewX << "," << y;
            }
        }
    }
    EXPECT_EQ(viewX, 540);
}

// A 540 x 320 picture of 32-bit pixels with a few spare pixels after each row,
// which the stretch must leave alone.
struct Picture32 {
    static constexpr int kStride = 544;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kStride * 320, 0x12345678u);
    std::uint32_t At(int x, int y) const { return pixels[y * kStride + x]; }
    void Present(const Surface24& frame) {
        // The row length is handed over in bytes, 544 x 4 = 2176, while At counts in pixels.
        PresentFrame32(frame, pixels.data(), kStride * sizeof(std::uint32_t));
    }
};

TEST(Present, ThirtyTwoBitPixelsMatchTheStretchedView) {
    RenderRig rig;
    std::mt19937 random(16);
    const PixelRows frame = SurfacePixelRows(rig.frame);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width * 3; ++x) {
            frame.Row(y)[x] = static_cast<std::uint8_t>(random());
        }
    }
    PresentFrame(rig.frame, rig.view);
    Picture32 picture;
    picture.Present(rig.frame);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Pixel24 p = rig.ViewPixel(x, y);
            // Blue is the lowest byte and the top byte is always 255: blue 1, green 2, red 3 give
            // 0xFF030201.
            const std::uint32_t expected = 0xFF000000u | p.Blue | p.Green << 8 | p.Red << 16;
            ASSERT_EQ(picture.At(x, y), expected) << x << "," << y;
        }
        for (int x = 540; x < Picture32::kStride; ++x) {
            ASSERT_EQ(picture.At(x, y), 0x12345678u) << x << "," << y;
        }
    }
}

TEST(Present, ThirtyTwoBitPixelsStayWhenTheFrameCannotBeRead) {
    Surface24 none;
    Surface24 narrow;
    SurfaceCreate(narrow, 120, 80);
    for (const Surface24* frame : {&none, &narrow}) {
        Picture32 picture;
        picture.Present(*frame);
        EXPECT_EQ(picture.At(0, 0), 0x12345678u);
        EXPECT_EQ(picture.At(539, 319), 0x12345678u);
    }
}

} // namespace
} // namespace corvennel
