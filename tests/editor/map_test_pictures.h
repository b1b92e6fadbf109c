#pragma once

#include "editor/map_pictures.h"
#include "surface/surface24.h"

#include <functional>

namespace corvennel::testing {

// Colours of the made-up pictures below, so a drawn pixel tells where it came from.
inline constexpr std::uint8_t kWhite = 255;

// Paints every pixel of a fresh width x height surface from `paint`.
inline Surface24 PaintedSurface(int width, int height,
                                const std::function<Pixel24(int, int)>& paint) {
    Surface24 surface;
    SurfaceCreate(surface, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
    const PixelRows rows = SurfacePixelRows(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel24 p = paint(x, y);
            std::uint8_t* bytes = rows.Row(y) + x * kBytesPerPixel;
            bytes[0] = p.Blue;
            bytes[1] = p.Green;
            bytes[2] = p.Red;
        }
    }
    return surface;
}

inline Pixel24 PixelOf(const Surface24& surface, int x, int y) {
    const PixelRows rows = SurfacePixelRows(surface);
    const std::uint8_t* bytes = rows.Row(y) + x * kBytesPerPixel;
    return Pixel24{bytes[0], bytes[1], bytes[2]};
}

// A picture pixel that names its picture cell: red = `id`, green and blue = the
// pixel's offset within its 25 x 25 cell (kept above 0 so no channel is black).
inline Pixel24 Tagged(int id, int dx, int dy) {
    return Pixel24{static_cast<std::uint8_t>(dy + 1), static_cast<std::uint8_t>(dx + 1),
                   static_cast<std::uint8_t>(id)};
}

// Shapes of the masked pictures: keys fill the left of their cell, items the top,
// the entrance the right and the exit the bottom.
inline bool InKeyShape(int dx, int) {
    return dx < 12;
}
inline bool InItemShape(int, int dy) {
    return dy < 12;
}
inline bool InEntranceShape(int dx, int) {
    return dx >= 12;
}
inline bool InExitShape(int, int dy) {
    return dy >= 12;
}

// Ids in the red channel: tile i is 1 + i, door i 101 + i, key i 111 + i,
// item column i 121 + i, entrance 131, exit 132.
inline constexpr int kTileId = 1;
inline constexpr int kDoorId = 101;
inline constexpr int kKeyId = 111;
inline constexpr int kItemId = 121;
inline constexpr int kEntranceId = 131;
inline constexpr int kExitId = 132;

inline Pixel24 MaskPixel(bool inShape) {
    return inShape ? Pixel24{} : Pixel24{kWhite, kWhite, kWhite};
}

// The four pictures of the map view, with the layout of the built-in art.
struct TestPictures {
    Surface24 Tileset =
        PaintedSurface(575, 25, [](int x, int y) { return Tagged(kTileId + x / 25, x % 25, y); });
    Surface24 Keys = PaintedSurface(225, 25, [](int x, int y) {
        const int cell = x / 25, dx = x % 25;
        if (cell < 4) {
            return Tagged(kDoorId + cell, dx, y);
        }
        if (cell < 8) {
            return InKeyShape(dx, y) ? Tagged(kKeyId + cell - 4, dx, y) : Pixel24{};
        }
        return MaskPixel(InKeyShape(dx, y));
    });
    Surface24 Items = PaintedSurface(200, 50, [](int x, int y) {
        const int cell = x / 25, dx = x % 25, dy = y % 25;
        if (cell == 0) {
            return y < 25 ? Tagged(kItemId, dx, dy) : MaskPixel(false);
        }
        if (y < 25) {
            return InItemShape(dx, dy) ? Tagged(kItemId + cell, dx, dy) : Pixel24{};
        }
        return MaskPixel(InItemShape(dx, dy));
    });
    // Row 24 of the pictures is bright and row 25 is black, so a copy that takes
    // them in shows up.
    Surface24 Special = PaintedSurface(50, 50, [](int x, int y) {
        const bool entrance = x < 25;
        const int dx = x % 25;
        if (y == 24) {
            return Pixel24{kWhite, kWhite, kWhite};
        }
        if (y == 25) {
            return Pixel24{};
        }
        if (y < 24) {
            const bool in = entrance ? InEntranceShape(dx, y) : InExitShape(dx, y);
            return in ? Tagged(entrance ? kEntranceId : kExitId, dx, y) : Pixel24{};
        }
        const int dy = y - 26;
        return MaskPixel(entrance ? InEntranceShape(dx, dy) : InExitShape(dx, dy));
    });

    MapPictures View() const { return {&Tileset, &Keys, &Items, &Special}; }
};

} // namespace corvennel::testing
