/*
 * Checks how a colour number becomes the three bytes of a pixel, and how one colour is spread over
 * a whole surface. The conversion is tested by itself, then the writing of one pixel into raw
 * bytes, and last the fill, whose result is read back from the bitmap's rows.
 */
#include "surface/pixel24.h"

#include "surface/fill_surface.h"

#include <gtest/gtest.h>

#include <array>

namespace corvennel {
namespace {

struct ColourCase {
    std::int32_t colour; // 0x00BBGGRR
    Pixel24 pixel;
};

class PixelsFromColours : public ::testing::TestWithParam<ColourCase> {};

// The number -1 has all bits set and must give white, just as 0x00FFFFFF would; 0x7F123456 loses
// its 0x7F.
TEST_P(PixelsFromColours, TakeRedFromTheLowByteAndIgnoreTheTopByte) {
    EXPECT_EQ(PixelFromColour(GetParam().colour), GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PixelsFromColours,
    ::testing::Values(ColourCase{0x00000000, {0, 0, 0}}, ColourCase{0x000000FF, {0, 0, 255}},
                      ColourCase{0x0000FF00, {0, 255, 0}}, ColourCase{0x00FF0000, {255, 0, 0}},
                      ColourCase{0x00204080, {0x20, 0x40, 0x80}}, ColourCase{-1, {255, 255, 255}},
                      ColourCase{0x7F123456, {0x12, 0x34, 0x56}}));

TEST(StorePixel, WritesBlueGreenRedAndNothingElse) {
    // The nines on both sides would show a write before or after the three bytes.
    std::array<std::uint8_t, 5> bytes{9, 9, 9, 9, 9};
    StorePixel(bytes.data() + 1, Pixel24{1, 2, 3});
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{9, 1, 2, 3, 9}));
}

TEST(FillSurface, SetsEveryPixelOfEveryRow) {
    Surface24 surface;
    SurfaceCreate(surface, 7, 3); // an odd width: the bitmap has padded rows
    FillSurface(surface, 0x00102030);
    const PixelRows rows = SurfacePixelRows(surface);
    // Runs over the bitmap's own size, so a column added by rounding the width must be filled too.
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            const std::uint8_t* p = rows.Row(y) + x * kBytesPerPixel;
            ASSERT_EQ((Pixel24{p[0], p[1], p[2]}), (Pixel24{0x10, 0x20, 0x30})) << x << "," << y;
        }
    }
}

TEST(FillSurface, LeavesASurfaceWithNoBitmapAlone) {
    const Surface24 none;
    FillSurface(none, 0x00FFFFFF);
    EXPECT_FALSE(SurfaceIsValid(none));
}

} // namespace
} // namespace corvennel
