/*
 * Paints the title picture and the flat or bevelled panels around it in the main window. Lettering
 * starts as a coverage mask from RenderText, is blurred where a glow is wanted, and is then
 * blended onto the image in one colour per pass. Backgrounds are therefore finished first, and
 * each glow or shadow goes down before the letters it belongs to. The bevelled bar also serves as
 * the base of the top bar.
 */
#include "shell_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "noise.h"
#include "text.h"

namespace corvennel::artgen {

namespace {

// Width of each bevel edge in pixels.
constexpr int kBevel = 2;

// Spreads a text mask out by three box blurs of the given radius, for a soft glow.
TextMask Blur(const TextMask& mask, int radius) {
    // Each pass averages along rows, then along columns, which equals a square box at less cost.
    // Sums read from out and write to next, so no pixel sees a neighbour already averaged. Reads
    // past the edge count as 0: with radius 1, a lone pixel of 1.0 becomes 1/9 over a 3 x 3 block
    // after one pass.
    TextMask out = mask;
    for (int pass = 0; pass < 3; ++pass) {
        for (int dir = 0; dir < 2; ++dir) {
            TextMask next = out;
            for (int y = 0; y < out.height; ++y) {
                for (int x = 0; x < out.width; ++x) {
                    double sum = 0;
                    for (int d = -radius; d <= radius; ++d) {
                        sum += dir == 0 ? out.at(x + d, y) : out.at(x, y + d);
                    }
                    next.coverage[static_cast<std::size_t>(y * out.width + x)] =
                        sum / (2 * radius + 1);
                }
            }
            out = next;
        }
    }
    return out;
}

// Lays `mask` over `img` in `colour`, with its top-left corner at (x, y).
void Stamp(Image& img, const TextMask& mask, int x, int y, Colour colour, double strength = 1.0) {
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            img.blend(x + mx, y + my, colour, strength * mask.at(mx, my));
        }
    }
}

// Centres `mask` across `img` at row y, with a soft glow around it.
void StampGlowing(Image& img, const TextMask& mask, int y) {
    // Blur keeps the size of its mask, so the glow needs this empty margin to spread into.
    // Subtracting pad from y below puts the letters themselves, not the margin, at row y.
    const int pad = 12;
    TextMask padded;
    padded.width = mask.width + 2 * pad;
    padded.height = mask.height + 2 * pad;
    padded.coverage.assign(static_cast<std::size_t>(padded.width * padded.height), 0.0);
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            padded.coverage[static_cast<std::size_t>((my + pad) * padded.width + mx + pad)] =
                mask.at(mx, my);
        }
    }
    const int x = (img.width() - padded.width) / 2;
    // The wide halo goes first, the tight one over it and the sharp letters last, so that the glow
    // never veils them.
    Stamp(img, Blur(padded, 5), x, y - pad, {150, 110, 240}, 1.6);
    Stamp(img, Blur(padded, 1), x, y - pad, {120, 90, 200}, 0.6);
    Stamp(img, padded, x, y - pad, {222, 200, 255});
}

void StampCentred(Image& img, const TextMask& mask, int y, Colour colour) {
    Stamp(img, mask, (img.width() - mask.width) / 2, y, colour);
}

} // namespace

Image PaintTitle() {
    Image img(540, 320);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Stretched contrast turns the soft noise into distinct clouds.
            const double cloud = std::clamp(
                (PeriodicFractal(x / 4.0, y / 4.0, 16, 256, 601) - 0.5) * 1.8 + 0.5, 0.0, 1.0);
            // Cubing leaves only the strongest peaks: 0.5 drops to 0.125, while 0.9 stays near
            // 0.73. Dividing y by 2 but x by 4 makes the wisps twice as wide as they are high.
            const double wisp = std::pow(PeriodicFractal(x / 4.0, y / 2.0, 16, 256, 602), 3.0);
            // The sky darkens toward the top and bottom edges.
            const double fade = 1.0 - 0.5 * std::abs(y - 150.0) / 170.0;
            Colour c = Mix(Colour{6, 8, 34}, Colour{34, 44, 116}, cloud * fade);
            c = Mix(c, Colour{70, 80, 160}, 0.5 * wisp * fade);
            img.set(x, y, c);
        }
    }
    const char* const lines[] = {"COR", "VEN", "NEL"};
    // The lines start at rows 8, 88 and 168, above the credits at 282 and 300.
    for (int i = 0; i < 3; ++i) {
        StampGlowing(img, RenderText(kBoldFontFile, lines[i], 86, 10), 8 + i * 80);
    }
    StampCentred(img, RenderText(kRegularFontFile, "Walk the halls, find the exit door.", 13), 282,
                 {190, 190, 230});
    StampCentred(img, RenderText(kRegularFontFile, "Made by the Corvennel team, 2026", 13), 300,
                 {150, 150, 200});
    return img;
}

Image PaintPanel() {
    return Image(522, 112, kPanelColour);
}

Image PaintBevel(int width, int height) {
    Image img(width, height, kPanelColour);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int fromTopLeft = std::min(x, y);
            const int fromBottomRight = std::min(width - 1 - x, height - 1 - y);
            // Testing the dark edges first, with <=, splits the two shared corners along a
            // diagonal. In the bottom left corner, the pixel at distance 0 from both edges turns
            // dark, while the one directly above it stays light.
            if (fromBottomRight < kBevel && fromBottomRight <= fromTopLeft) {
                img.set(x, y, Scale(kPanelColour, 0.45));
            } else if (fromTopLeft < kBevel) {
                img.set(x, y, Mix(kPanelColour, Colour{170, 176, 240}, 0.55));
            }
        }
    }
    return img;
}

Image PaintTopBar() {
    Image img = PaintBevel(640, 33);
    const TextMask name = RenderText(kBoldFontFile, "Corvennel", 22, 1);
    const int x = (img.width() - name.width) / 2, y = (img.height() - name.height) / 2;
    // The dark copy, one pixel down and right, must come first so that the yellow letters cover
    // all but its rim.
    Stamp(img, name, x + 1, y + 1, {16, 16, 40});
    Stamp(img, name, x, y, {255, 228, 64});
    return img;
}

} // namespace corvennel::artgen
