#include "high_atlas.h"

#include "atlas.h"
#include "atlas_slots.h"
#include "doors.h"

#include <cmath>

namespace corvennel::artgen {

namespace {

// How many high-detail pixels one pixel of a 32-pixel painting becomes.
constexpr int kEnlargement = kHighSlotSize / 32;

// `src` enlarged to `size`, each pixel the bilinear mix of its four nearest
// painted pixels, wrapping at the edges as the texture repeats from cell to
// cell: the painting's shapes without its blocky steps.
Image EnlargeSmoothly(const Image& src, int size) {
    Image out(size, size);
    const double scale = static_cast<double>(src.width()) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double fx = (x + 0.5) * scale - 0.5;
            const double fy = (y + 0.5) * scale - 0.5;
            const int ix = static_cast<int>(std::floor(fx));
            const int iy = static_cast<int>(std::floor(fy));
            const double tx = fx - ix;
            const double ty = fy - iy;
            const Colour top = Mix(src.at(ix, iy), src.at(ix + 1, iy), tx);
            const Colour bottom = Mix(src.at(ix, iy + 1), src.at(ix + 1, iy + 1), tx);
            out.set(x, y, Mix(top, bottom, ty));
        }
    }
    return out;
}

// `src` enlarged to `size` with every painted pixel a square: the exit door
// and its mask keep their hard edges, so the door lines up with its mask.
Image EnlargeSharply(const Image& src, int size) {
    Image out(size, size);
    const int k = size / src.width();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            out.set(x, y, src.at(x / k, y / k));
        }
    }
    return out;
}

// The mask stays pure black and white at every size: a pixel at least half
// open is open.
Image Threshold(const Image& src) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const bool open = src.at(x, y).r >= 127.5;
            out.set(x, y, open ? Colour{255, 255, 255} : Colour{});
        }
    }
    return out;
}

} // namespace

Image HighSlotPicture(int slot) {
    if (slot >= kFirstDoorSlot && slot < kExitDoorSlot) {
        return PaintDoor(static_cast<DoorColour>(slot - kFirstDoorSlot), kHighSlotSize);
    }
    if (slot >= kExitDoorSlot) {
        return EnlargeSharply(AtlasSlotPicture(slot), kHighSlotSize);
    }
    return EnlargeSmoothly(AtlasSlotPicture(slot), kHighSlotSize);
}

Image BuildHighAtlas() {
    static_assert(kEnlargement * 32 == kHighSlotSize);
    Image atlas(kHighAtlasWidth, kHighAtlasHeight);
    for (int slot = 0; slot < kAtlasSlots; ++slot) {
        const Image full = Quantise(HighSlotPicture(slot));
        int row = 0;
        for (int size = kHighSlotSize; row < kHighAtlasHeight; size /= 2) {
            Image level = Quantise(AreaDownsample(full, size, size));
            if (slot == kExitMaskSlot) {
                level = Threshold(level);
            }
            atlas.paste(level, slot * size, row);
            row += size;
        }
    }
    return atlas;
}

} // namespace corvennel::artgen
