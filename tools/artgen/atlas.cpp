#include "atlas.h"

#include "atlas_slots.h"
#include "doors.h"
#include "materials.h"

namespace corvennel::artgen {

namespace {

struct Level {
    int size;     // side of a slot in pixels
    int sideZero; // first row of the side-0 band
};
constexpr Level kLevels[] = {{32, 0}, {16, 64}, {8, 96}};

} // namespace

Image AtlasSlotPicture(int slot) {
    if (slot < kFirstDoorSlot) {
        return PaintMaterial(slot);
    }
    if (slot < kExitDoorSlot) {
        return PaintDoor(static_cast<DoorColour>(slot - kFirstDoorSlot), 32);
    }
    return slot == kExitDoorSlot ? PaintExitDoor() : PaintExitMask();
}

Image BuildAtlas() {
    Image atlas(kAtlasWidth, kAtlasHeight);
    for (int slot = 0; slot < kAtlasSlots; ++slot) {
        const Image side0 = Quantise(AtlasSlotPicture(slot));
        // The mask must stay pure white and black on both sides.
        const Image side1 = slot == kExitMaskSlot ? side0 : Quantise(Darken(side0, kSideOneShade));
        for (const Level& level : kLevels) {
            const int x = slot * level.size;
            atlas.paste(Quantise(AreaDownsample(side0, level.size, level.size)), x, level.sideZero);
            atlas.paste(Quantise(AreaDownsample(side1, level.size, level.size)), x,
                        level.sideZero + level.size);
        }
    }
    return atlas;
}

} // namespace corvennel::artgen
