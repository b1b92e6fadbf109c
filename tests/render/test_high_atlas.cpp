/*
 * Paints a multi-level atlas texel by texel and also offers it as decoded bytes in blue, green,
 * red order. Both forms come from the same picture, so they cannot disagree. The door is blacked
 * out by the same mask function that paints the mask slot.
 */
#include "test_high_atlas.h"

namespace corvennel::testing {

namespace {

// The colour of texel (u, v) of a slot at level `level`.
Pixel24 HighTexel(int level, int slot, int u, int v) {
    const int size = kHighLevelSizes[level];
    if (slot == kHighMaskSlot) {
        const std::uint8_t open = HighMaskOpen(size, u, v) ? 255 : 0;
        return {open, open, open};
    }
    if (slot == kHighDoorSlot && HighMaskOpen(size, u, v)) {
        return {};
    }
    const int square = 16 * size / 128;
    // The square is 16 texels at side 128 but 0 below side 8; testing for 0 first avoids a
    // division by zero and leaves those levels uniformly light.
    const bool light = square == 0 || (u / square + v / square) % 2 == 0;
    const int lift = light ? 60 : 0;
    // Rounding down to a multiple of 8 frees the low three bits for the level: slot 3, light,
    // level 2 gives 121, then 120, then 122.
    return {static_cast<std::uint8_t>((40 + slot * 7 + lift) / 8 * 8 + level),
            static_cast<std::uint8_t>(60 + (slot * 37) % 120 + lift),
            static_cast<std::uint8_t>(60 + (slot * 71) % 120 + lift)};
}

} // namespace

bool HighMaskOpen(int size, int u, int v) {
    return u >= size / 4 && u < size - size / 4 && v >= size / 4;
}

TestPicture HighAtlasPicture() {
    TestPicture picture{kHighAtlasWidth, kHighAtlasHeight, {}};
    // Sized up front because texels arrive level by level and slot by slot, not in row order.
    picture.pixels.resize(static_cast<std::size_t>(kHighAtlasWidth) * kHighAtlasHeight);
    for (int level = 0; level < kHighLevels; ++level) {
        const int size = kHighLevelSizes[level];
        for (int slot = 0; slot < kHighSlots; ++slot) {
            for (int v = 0; v < size; ++v) {
                for (int u = 0; u < size; ++u) {
                    const int x = slot * size + u;
                    const int y = kHighLevelRows[level] + v;
                    picture.pixels[static_cast<std::size_t>(y) * kHighAtlasWidth + x] =
                        HighTexel(level, slot, u, v);
                }
            }
        }
    }
    return picture;
}

DecodedImage HighAtlasImage() {
    const TestPicture picture = HighAtlasPicture();
    DecodedImage image{picture.width, picture.height, {}};
    for (const Pixel24& p : picture.pixels) {
        image.bgr.insert(image.bgr.end(), {p.Blue, p.Green, p.Red});
    }
    return image;
}

} // namespace corvennel::testing
