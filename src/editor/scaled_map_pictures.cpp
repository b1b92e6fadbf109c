#include "editor/scaled_map_pictures.h"

#include "editor/map_view.h"
#include "surface/block_copy.h"

#include <cstring>

namespace corvennel {

namespace {

// The pixel of the full picture under the middle of pixel `at` of one shrunk
// to `cellPixels` a cell. Taking the middle keeps a mask's rows inside the
// mask: the marker masks start one row below their cell line.
int Sampled(int at, int cellPixels) {
    return (2 * at + 1) * kMapCellPixels / (2 * cellPixels);
}

// The row of the full entrance and exit picture that row `at` of the shrunk
// one shows. Their masks start one row below the cell line (at 26, the
// markers being 24 rows high), so each half is shrunk on its own: a mask row
// then stays level with the picture row it belongs to.
int SampledMarkerRow(int at, int cellPixels) {
    constexpr int kMaskRow = 26;
    const int shrunkMaskRow = kMaskRow * cellPixels / kMapCellPixels;
    return at < shrunkMaskRow ? Sampled(at, cellPixels)
                              : kMaskRow + Sampled(at - shrunkMaskRow, cellPixels);
}

// `from` shrunk to `cellPixels` / 25 of its size, each pixel the one of
// `from` nearest to its middle, row `y` taken from `sampleRow`(y); an empty
// picture stays empty.
void Shrink(const Surface24* from, int cellPixels, Surface24& to,
            int (*sampleRow)(int, int) = Sampled) {
    if (from == nullptr || from->Width == 0) {
        return;
    }
    const int width = from->Width * cellPixels / kMapCellPixels;
    const int height = from->Height * cellPixels / kMapCellPixels;
    SurfaceCreate(to, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
    const PixelRows source = SurfacePixelRows(*from);
    const PixelRows target = SurfacePixelRows(to);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = source.Row(sampleRow(y, cellPixels));
        std::uint8_t* out = target.Row(y);
        for (int x = 0; x < width; ++x) {
            std::memcpy(out + x * kBytesPerPixel, row + Sampled(x, cellPixels) * kBytesPerPixel,
                        kBytesPerPixel);
        }
    }
}

} // namespace

ScaledMapPictures::ScaledMapPictures(const MapPictures& full, int cellPixels)
    : cellPixels_(cellPixels) {
    Shrink(full.Tileset, cellPixels, tileset_);
    Shrink(full.Keys, cellPixels, keys_);
    Shrink(full.Items, cellPixels, items_);
    Shrink(full.Special, cellPixels, special_, SampledMarkerRow);
}

} // namespace corvennel
