#include "editor/scaled_map_pictures.h"

#include "editor/map_view.h"
#include "surface/block_copy.h"

#include <cstring>

namespace corvennel {

namespace {

// `from` shrunk to `cellPixels` / 25 of its size, each pixel the one of
// `from` nearest to it; an empty picture stays empty.
void Shrink(const Surface24* from, int cellPixels, Surface24& to) {
    if (from == nullptr || from->Width == 0) {
        return;
    }
    const int width = from->Width * cellPixels / kMapCellPixels;
    const int height = from->Height * cellPixels / kMapCellPixels;
    SurfaceCreate(to, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
    const PixelRows source = SurfacePixelRows(*from);
    const PixelRows target = SurfacePixelRows(to);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = source.Row(y * kMapCellPixels / cellPixels);
        std::uint8_t* out = target.Row(y);
        for (int x = 0; x < width; ++x) {
            std::memcpy(out + x * kBytesPerPixel,
                        row + (x * kMapCellPixels / cellPixels) * kBytesPerPixel, kBytesPerPixel);
        }
    }
}

} // namespace

ScaledMapPictures::ScaledMapPictures(const MapPictures& full, int cellPixels)
    : cellPixels_(cellPixels) {
    Shrink(full.Tileset, cellPixels, tileset_);
    Shrink(full.Keys, cellPixels, keys_);
    Shrink(full.Items, cellPixels, items_);
    Shrink(full.Special, cellPixels, special_);
}

} // namespace corvennel
