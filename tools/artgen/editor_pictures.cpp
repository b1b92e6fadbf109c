#include "editor_pictures.h"

#include "doors.h"
#include "materials.h"
#include "sprite.h"

namespace corvennel::artgen {

namespace {

// Height of an entrance or exit marker; the row below it stays empty.
constexpr int kMarkerHeight = 24;
// First row of the marker masks.
constexpr int kMarkerMaskTop = 26;

// The key shared by all four key pictures, lit from the top left.
Sprite PaintKey(Colour colour) {
    Sprite key(kCell, kCell);
    auto on = [](int x, int y) { return OnKey((x + 0.5) / kCell, (y + 0.5) / kCell); };
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            if (!on(x, y)) {
                continue;
            }
            Colour c = colour;
            if (!on(x - 1, y) || !on(x, y - 1)) {
                c = Mix(colour, Colour{255, 255, 255}, 0.55);
            } else if (!on(x + 1, y) || !on(x, y + 1)) {
                c = Scale(colour, 0.6);
            }
            key.paint(x, y, c);
        }
    }
    return key;
}

Sprite PaintEntrance() {
    // A cyan ring with an arrow pointing in: where the player starts.
    Sprite s(kCell, kMarkerHeight);
    const Colour ring{60, 230, 255}, arrow{220, 255, 255};
    s.ellipse(12.5, 12, 11, 11, Scale(ring, 0.8));
    s.ellipse(12.5, 12, 8.6, 8.6, {0, 40, 60});
    s.line(12.5, 5.5, 12.5, 14, 1.6, arrow);
    s.line(8, 12, 12.5, 17.5, 1.6, arrow);
    s.line(17, 12, 12.5, 17.5, 1.6, arrow);
    return s;
}

Sprite PaintExit() {
    // A small copy of the exit door: a magenta frame round a doorway of white light.
    Sprite s(kCell, kMarkerHeight);
    s.rect(5, 1, 19, 22, {214, 48, 210});
    s.rect(5, 1, 19, 1, {255, 160, 255});
    s.rect(8, 4, 16, 22, {255, 190, 250});
    s.rect(10, 7, 15, 18, {255, 255, 255});
    s.rect(8, 4, 9, 22, {120, 16, 128});
    return s;
}

} // namespace

Image PaintTileStrip() {
    Image strip(23 * kCell, kCell);
    for (int i = 0; i < kMaterialCount; ++i) {
        strip.paste(Quantise(AreaDownsample(PaintMaterial(i), kCell, kCell)), i * kCell, 0);
    }
    return strip;
}

Image PaintDoorsAndKeys() {
    Image img(9 * kCell, kCell);
    for (int door = 0; door < 4; ++door) {
        img.paste(Quantise(PaintDoor(static_cast<DoorColour>(door), kCell)), door * kCell, 0);
    }
    const Colour keyColours[] = {{80, 240, 240}, {255, 110, 110}, {120, 255, 120}, {255, 250, 130}};
    for (int key = 0; key < 4; ++key) {
        img.paste(PaintKey(keyColours[key]).picture(), (4 + key) * kCell, 0);
    }
    img.paste(PaintKey({}).mask(), 8 * kCell, 0);
    return img;
}

Image PaintEntranceAndExit() {
    Image img(2 * kCell, 2 * kCell);
    const Sprite markers[] = {PaintEntrance(), PaintExit()};
    for (int i = 0; i < 2; ++i) {
        img.paste(markers[i].picture(), i * kCell, 0);
        img.paste(markers[i].mask(), i * kCell, kMarkerMaskTop);
    }
    return img;
}

} // namespace corvennel::artgen
