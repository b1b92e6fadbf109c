#include "doors.h"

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
    Image img(32, 32);
    const Colour gold{250, 204, 70}, leaf{70, 230, 96}, panel{170, 255, 170};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!InFrame(x, y)) {
                continue;
            }
            const bool onLeaf = x >= kLeafLeft && x < kLeafRight && y >= kLeafTop;
            if (!onLeaf) {
                // Gold frame, lit on its outer top and left edges.
                const bool lit = y == kFrameTop || x == kFrameLeft || x == kLeafRight;
                const bool shade = x == kFrameRight - 1 || x == kLeafLeft - 1 || y == kLeafTop - 1;
                img.set(x, y, lit ? Colour{255, 246, 190} : shade ? Scale(gold, 0.7) : gold);
                continue;
            }
            const int lx = x - kLeafLeft, ly = y - kLeafTop;
            const bool upperPanel = lx >= 3 && lx <= 12 && ly >= 3 && ly <= 10;
            const bool lowerPanel = lx >= 3 && lx <= 12 && ly >= 14 && ly <= 22;
            Colour c = Mix(leaf, Colour{200, 255, 200}, 0.25 * (1.0 - ly / 26.0));
            if (upperPanel || lowerPanel) {
                c = panel;
            }
            if (lx == 12 && (ly == 12 || ly == 13)) {
                c = Colour{255, 240, 60};
            }
            img.set(x, y, c);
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
