#include "items.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor_pictures.h"
#include "noise.h"
#include "sprite.h"

namespace corvennel::artgen {

namespace {

// An orange wooden panel of four riveted squares that fills the whole cell.
Image PaintPanelItem() {
    Image img(kCell, kCell);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const int lx = x < 12 ? x : x - 12, ly = y < 12 ? y : y - 12;
            const int sx = x < 12 ? 12 : 13, sy = y < 12 ? 12 : 13;
            const double grain = PeriodicFractal(x, y * 0.25, 4, 32, 301 + (x < 12) + 2 * (y < 12));
            Colour c = Mix(Colour{214, 128, 40}, Colour{250, 170, 70}, grain);
            if (lx == 0 || ly == 0) {
                c = Colour{255, 196, 110};
            } else if (lx == sx - 1 || ly == sy - 1) {
                c = Colour{110, 56, 14};
            }
            const bool rivet = (lx == 2 || lx == sx - 3) && (ly == 2 || ly == sy - 3);
            img.set(x, y, rivet ? Colour{70, 60, 56} : c);
        }
    }
    return img;
}

Sprite PaintMachine() {
    Sprite s(kCell, kCell);
    const Colour red{200, 40, 30}, darkRed{120, 20, 16};
    s.rect(3, 9, 16, 20, red);
    s.rect(3, 9, 16, 9, {240, 110, 90});
    s.rect(16, 10, 16, 20, darkRed);
    s.rect(3, 20, 16, 20, darkRed);
    for (double cx : {7.0, 12.5}) {
        s.ellipse(cx, 14.5, 2.4, 2.4, {235, 235, 235});
        s.line(cx, 14.5, cx + 1.2, 13.2, 0.45, {20, 20, 20});
    }
    // The box of lights on top.
    s.rect(5, 4, 14, 8, {70, 70, 80});
    for (int lx : {7, 9, 11}) {
        s.rect(lx, 6, lx, 6, {255, 240, 40});
    }
    s.rect(12, 5, 13, 7, {90, 90, 100});
    // The separate small block.
    s.rect(19, 14, 22, 20, red);
    s.rect(19, 14, 22, 14, {240, 110, 90});
    s.rect(22, 15, 22, 20, darkRed);
    s.checkerShadow(12.5, 22.2, 11, 2.6);
    return s;
}

struct FireFrame {
    double inner, outer; // radii of the burning band; inner 0 makes a ball
    double heat;         // 1 is white hot, 0 is dull red
    double strength;     // peak opacity
    double ragged;       // how much flame tongues break up the edge
};

// One fireball frame: colour runs from white-yellow at the heart of the band
// to red at its edges, and its coverage fades softly to nothing.
Sprite PaintFire(const FireFrame& f, std::uint64_t seed) {
    Sprite s(kCell, kCell);
    const double c = kCell / 2.0;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            const double angle = std::atan2(dy, dx) / (2.0 * std::numbers::pi) + 0.5;
            const double flicker = PeriodicNoise(angle * 64.0, 0.0, 4, 64, seed);
            // Flame tongues push the edge in and out; the heart stays round.
            const double r =
                std::sqrt(dx * dx + dy * dy) * (1.0 - f.ragged * (flicker - 0.4) * 0.4);
            const double mid = (f.inner + f.outer) / 2.0, half = (f.outer - f.inner) / 2.0;
            const double t = f.inner > 0 ? std::abs(r - mid) / half : std::max(0.0, r) / f.outer;
            if (t >= 1.0) {
                continue;
            }
            const double hot = std::clamp(f.heat * (1.0 - t), 0.0, 1.0);
            Colour col = Mix(Colour{200, 30, 10}, Colour{255, 160, 30}, std::min(1.0, hot * 1.6));
            col = Mix(col, Colour{255, 250, 200}, std::max(0.0, hot * 2.0 - 1.0));
            s.paintSoft(x, y, col, f.strength * std::min(1.0, (1.0 - t) * 2.5));
        }
    }
    return s;
}

Sprite PaintPad() {
    Sprite s(kCell, kCell);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double u = std::abs(x + 0.5 - 12.5) / 11.5, v = std::abs(y + 0.5 - 17.0) / 6.5;
            if (u + v <= 1.0) {
                const bool rim = u + v > 0.8;
                s.paint(x, y, rim ? Colour{170, 170, 185} : Colour{250, 250, 250});
            }
        }
    }
    s.ellipse(12.5, 15.5, 4.5, 4.5, {210, 30, 30});
    s.ellipse(11.5, 14.0, 1.5, 1.2, {255, 140, 130});
    s.rect(11, 9, 13, 11, {255, 230, 40});
    s.rect(12, 8, 12, 8, {255, 255, 190});
    return s;
}

} // namespace

Image PaintItems() {
    Image img(8 * kCell, 2 * kCell);
    img.paste(PaintPanelItem(), 0, 0);
    img.fill(0, kCell, kCell, kCell, {255, 255, 255});
    const FireFrame frames[] = {
        {0.0, 3.5, 1.0, 1.0, 0.0},  // a small ember
        {0.0, 7.0, 1.0, 1.0, 0.4},  // a growing fireball
        {0.0, 11.0, 1.1, 1.0, 1.0}, // the burst
        {5.0, 11.5, 0.8, 1.0, 0.6}, // a ring of fire
        {8.0, 12.0, 0.45, 0.6, 0.5} // the fading ring
    };
    Sprite sprites[] = {PaintMachine(),
                        PaintFire(frames[0], 401),
                        PaintFire(frames[1], 402),
                        PaintFire(frames[2], 403),
                        PaintFire(frames[3], 404),
                        PaintFire(frames[4], 405),
                        PaintPad()};
    for (int i = 0; i < 7; ++i) {
        img.paste(sprites[i].picture(), (i + 1) * kCell, 0);
        img.paste(sprites[i].mask(), (i + 1) * kCell, kCell);
    }
    return img;
}

} // namespace corvennel::artgen
