#include "doors.h"

#include <algorithm>
#include <cmath>

namespace corvennel::artgen {

namespace {

struct DoorLook {
    Colour dark, bright;
};

DoorLook LookOf(DoorColour colour) {
    switch (colour) {
    case DoorColour::Blue: return {{22, 28, 120}, {90, 150, 255}};
    case DoorColour::Red: return {{120, 22, 22}, {255, 96, 90}};
    case DoorColour::Green: return {{18, 96, 30}, {100, 240, 110}};
    default: return {{120, 104, 14}, {255, 236, 90}};
    }
}

// Fraction of the pixel (x, y) of a size x size cell covered by the key,
// from a 4 x 4 grid of samples.
double KeyCoverage(int x, int y, int size) {
    int hits = 0;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            hits += OnKey((x + (i + 0.5) / 4.0) / size, (y + (j + 0.5) / 4.0) / size) ? 1 : 0;
        }
    }
    return hits / 16.0;
}

// Exit door geometry in pixels of the 32 x 32 slot; every edge is even.
constexpr int kFrameLeft = 4, kFrameRight = 28, kFrameTop = 2;
constexpr int kLeafLeft = 8, kLeafRight = 24, kLeafTop = 6;

bool InFrame(int x, int y) {
    return x >= kFrameLeft && x < kFrameRight && y >= kFrameTop;
}

// The doorway, (lx, ly) from its top-left corner: the door leaf swung open
// against the left post, and light pouring in, whitest in the middle.
Colour DoorwayPixel(int lx, int ly, Colour leaf) {
    constexpr int kLeafWidth = 4;
    constexpr int kDoorwayWidth = kLeafRight - kLeafLeft;
    constexpr int kDoorwayHeight = 32 - kLeafTop;
    if (lx < kLeafWidth) {
        // Seen edge-on, the leaf narrows in perspective toward its far side.
        const bool panelLine = ly == 8 || ly == 17;
        return panelLine ? Scale(leaf, 0.6) : Scale(leaf, 1.0 + 0.12 * lx);
    }
    const double across = (lx - kLeafWidth + 0.5) / (kDoorwayWidth - kLeafWidth) - 0.5;
    const double down = (ly + 0.5) / kDoorwayHeight - 0.45;
    const double glow = std::max(0.0, 1.0 - 1.6 * (across * across + down * down));
    return Mix(Colour{255, 150, 246}, Colour{255, 255, 255}, std::min(1.0, 0.35 + glow));
}

} // namespace

bool OnKey(double u, double v) {
    const double du = u - 0.5, dv = v - 0.3;
    const double r2 = du * du + dv * dv;
    const bool ring = r2 <= 0.19 * 0.19 && r2 >= 0.08 * 0.08;
    const bool shaft = std::abs(du) <= 0.06 && v >= 0.48 && v <= 0.88;
    const bool tooth1 = u >= 0.5 && u <= 0.7 && v >= 0.64 && v <= 0.72;
    const bool tooth2 = u >= 0.5 && u <= 0.66 && v >= 0.78 && v <= 0.88;
    return ring || shaft || tooth1 || tooth2;
}

Image PaintDoor(DoorColour colour, int size) {
    const DoorLook look = LookOf(colour);
    Image img(size, size, look.dark);
    const int inset = size / 8, thick = size >= 32 ? 2 : 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A faint sheen from the top left keeps the door from looking flat.
            Colour c = Scale(look.dark, 1.15 - 0.3 * (x + y) / (2.0 * size));
            const int ring = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            if (ring == 0) {
                c = (x + y) % 2 == 0 ? Colour{} : Scale(look.dark, 0.6);
            } else if (ring >= inset && ring < inset + thick) {
                c = look.bright;
            } else if (ring == inset + thick) {
                c = Scale(look.dark, 0.55);
            }
            const double key = KeyCoverage(x, y, size);
            c = Mix(c, Mix(look.bright, Colour{255, 255, 255}, 0.35), key);
            img.set(x, y, c);
        }
    }
    return img;
}

Image PaintExitDoor() {
    // Magenta, a colour no locked door and no wall has, around an open
    // doorway full of white light: the way out, readable even at 8 pixels.
    Image img(32, 32);
    const Colour frame{214, 48, 210}, lit{255, 160, 255}, leaf{120, 16, 128};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!InFrame(x, y)) {
                continue;
            }
            const bool inDoorway = x >= kLeafLeft && x < kLeafRight && y >= kLeafTop;
            if (!inDoorway) {
                // The frame, lit on its outer top and left edges.
                const bool edge = y == kFrameTop || x == kFrameLeft || x == kLeafRight;
                const bool shade = x == kFrameRight - 1 || x == kLeafLeft - 1 || y == kLeafTop - 1;
                img.set(x, y, edge ? lit : shade ? Scale(frame, 0.7) : frame);
                continue;
            }
            img.set(x, y, DoorwayPixel(x - kLeafLeft, y - kLeafTop, leaf));
        }
    }
    return img;
}

Image PaintExitMask() {
    Image img(32, 32, {255, 255, 255});
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (InFrame(x, y)) {
                img.set(x, y, {});
            }
        }
    }
    return img;
}

} // namespace corvennel::artgen
