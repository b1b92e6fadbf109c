#pragma once

// A texture atlas for tests whose every pixel says where it came from: its
// level, side, slot, column and row can be read back from its colour.

#include "surface/surface24.h"

#include "../surface/test_bmp.h"

#include <optional>

namespace corvennel::testing {

// Atlas size in pixels: 28 slots of 32, three levels of two 32/16/8-row bands.
inline constexpr int kAtlasWidth = 896;
inline constexpr int kAtlasHeight = 112;

// Where an atlas pixel lies.
struct AtlasPlace {
    int size = 0; // texture size of its level: 32, 16 or 8
    int side = 0;
    int slot = 0;
    int column = 0; // within the slot
    int row = 0;    // within the slot
    bool operator==(const AtlasPlace&) const = default;
};

// The colour of an atlas pixel at `place`. The door slot is black where its
// mask (the next slot, white or black in a checker of quarters) is white.
Pixel24 AtlasColour(const AtlasPlace& place);

// True where the door's mask is white (the frame shows through).
bool MaskOpen(int size, int column, int row);

// The place a colour came from, for colours of slots 0..26 not blacked out.
std::optional<AtlasPlace> PlaceOfColour(Pixel24 colour);

// The whole atlas as a picture.
TestPicture AtlasPicture();

// The atlas as a surface, as if loaded from its file.
void MakeAtlasSurface(Surface24& surface);

} // namespace corvennel::testing
