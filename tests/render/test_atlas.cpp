/*
 * Builds a texture atlas in which blue packs slot, level and side while green and red carry column
 * and row, and turns such colours back into places. The picture is made by finding the place of
 * each pixel and colouring it, and the surface is a copy of that picture. Encoder and decoder must
 * keep to the same packing, or tests read back wrong places.
 */
#include "test_atlas.h"

#include <cstring>

namespace corvennel::testing {

namespace {

int LevelIndex(int size) {
    return size == 32 ? 0 : size == 16 ? 1 : 2;
}

AtlasPlace PlaceOfPixel(int x, int y) {
    AtlasPlace place;
    int band = y;
    if (y < 64) {
        place.size = 32;
    } else if (y < 96) {
        place.size = 16;
        band = y - 64;
    } else {
        place.size = 8;
        band = y - 96;
    }
    // For x = 100, y = 85 the size is 16 and the band 21, giving side 1, row 5, slot 6 and column
    // 4.
    place.side = band / place.size;
    place.row = band % place.size;
    place.slot = x / place.size;
    place.column = x % place.size;
    return place;
}

} // namespace

bool MaskOpen(int size, int column, int row) {
    return (column * 4 / size + row * 4 / size) % 2 == 0;
}

Pixel24 AtlasColour(const AtlasPlace& place) {
    const int scale = 256 / place.size;
    const bool maskLevel = place.size > 8;
    if (maskLevel && place.slot == 27) {
        const std::uint8_t v = MaskOpen(place.size, place.column, place.row) ? 255 : 0;
        return {v, v, v};
    }
    if (maskLevel && place.slot == 26 && MaskOpen(place.size, place.column, place.row)) {
        return {0, 0, 0};
    }
    // Slot 7 at 16 pixels, side 1, gives 56 + 2 + 1 = 59; the decoder gets level 3 / 2 = 1, side 1
    // and slot 7 back. Slots past 27, found only at the smaller levels, share blue 255.
    const int blue =
        place.slot <= 27 ? place.slot * 8 + LevelIndex(place.size) * 2 + place.side : 255;
    return {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(place.column * scale),
            static_cast<std::uint8_t>(place.row * scale)};
}

std::optional<AtlasPlace> PlaceOfColour(Pixel24 colour) {
    // Blue from 216 up belongs to the mask slot and beyond. Black marks an open door texel, so it
    // names no place.
    if (colour.Blue >= 27 * 8 || (colour.Blue == 0 && colour.Green == 0 && colour.Red == 0)) {
        return std::nullopt;
    }
    AtlasPlace place;
    const int level = (colour.Blue % 8) / 2;
    if (level > 2) {
        return std::nullopt;
    }
    place.size = 32 >> level;
    place.side = colour.Blue % 2;
    place.slot = colour.Blue / 8;
    place.column = colour.Green / (256 / place.size);
    place.row = colour.Red / (256 / place.size);
    return place;
}

TestPicture AtlasPicture() {
    TestPicture picture{kAtlasWidth, kAtlasHeight, {}};
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < kAtlasWidth; ++x) {
            picture.pixels.push_back(AtlasColour(PlaceOfPixel(x, y)));
        }
    }
    return picture;
}

void MakeAtlasSurface(Surface24& surface) {
    SurfaceCreate(surface, kAtlasWidth, kAtlasHeight);
    const TestPicture picture = AtlasPicture();
    const PixelRows rows = SurfacePixelRows(surface);
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < kAtlasWidth; ++x) {
            const Pixel24 p = picture.At(x, y);
            std::uint8_t* to = rows.Row(y) + x * 3;
            to[0] = p.Blue;
            to[1] = p.Green;
            to[2] = p.Red;
        }
    }
}

} // namespace corvennel::testing
