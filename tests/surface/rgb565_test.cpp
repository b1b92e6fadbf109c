/*
 * Checks the packing of 24-bit pixels into sixteen bits and back, with chosen colours in both
 * directions and then with all 65536 packed values.
 */
#include "surface/rgb565.h"

#include <gtest/gtest.h>

namespace corvennel {
namespace {

struct Rgb565Case {
    Pixel24 pixel;
    std::uint16_t packed;
    Pixel24 back; // the pixel after a trip through 16 bits
};

class Rgb565 : public ::testing::TestWithParam<Rgb565Case> {};

// Red and blue keep their top five bits, green its top six. For {0x40, 0x80, 0xFF} blue is 8,
// green 32 and red 31, which gives 0xF800 + 0x0400 + 0x0008 = 0xFC08.
TEST_P(Rgb565, PacksRedHighGreenMiddleBlueLow) {
    EXPECT_EQ(Rgb565FromPixel(GetParam().pixel), GetParam().packed);
}

// Full channels must return to 255, not 248: a five-bit 8 becomes 8 * 8 + 8 / 4 = 0x42.
TEST_P(Rgb565, UnpacksToFullRangeChannels) {
    EXPECT_EQ(PixelFromRgb565(GetParam().packed), GetParam().back);
}

// Pixel24 is {Blue, Green, Red}.
INSTANTIATE_TEST_SUITE_P(Colours, Rgb565,
                         ::testing::Values(Rgb565Case{{0, 0, 0}, 0x0000, {0, 0, 0}},
                                           Rgb565Case{{255, 255, 255}, 0xFFFF, {255, 255, 255}},
                                           Rgb565Case{{0, 0, 255}, 0xF800, {0, 0, 255}},
                                           Rgb565Case{{0, 255, 0}, 0x07E0, {0, 255, 0}},
                                           Rgb565Case{{255, 0, 0}, 0x001F, {255, 0, 0}},
                                           Rgb565Case{
                                               {0x40, 0x80, 0xFF}, 0xFC08, {0x42, 0x82, 0xFF}},
                                           Rgb565Case{{7, 3, 7}, 0x0000, {0, 0, 0}},
                                           Rgb565Case{{8, 4, 8}, 0x0821, {8, 4, 8}}));

TEST(Rgb565, EverySixteenBitPixelSurvivesTheRoundTrip) {
    // The counter is wider than sixteen bits, since a sixteen-bit one would wrap to 0 and never
    // end the loop.
    for (unsigned v = 0; v <= 0xFFFF; ++v) {
        ASSERT_EQ(Rgb565FromPixel(PixelFromRgb565(static_cast<std::uint16_t>(v))), v);
    }
}

} // namespace
} // namespace corvennel
