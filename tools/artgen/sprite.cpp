/*
 * Paints shapes into a colour image and a matching array of per-pixel coverage, then exports both
 * as a picture and a mask. The shape methods all go through paint, which is paintSoft at full
 * coverage, so clipping and compositing happen in one place. Order matters, because a later opaque
 * stroke replaces an earlier one. Exporting leaves the sprite unchanged.
 */
#include "sprite.h"

#include <algorithm>
#include <cmath>

namespace corvennel::artgen {

Sprite::Sprite(int width, int height)
    : picture_(width, height), coverage_(static_cast<std::size_t>(width * height), 0.0) {}

void Sprite::paint(int x, int y, Colour c) {
    paintSoft(x, y, c, 1.0);
}

void Sprite::paintSoft(int x, int y, Colour c, double coverage) {
    if (x < 0 || y < 0 || x >= width() || y >= height() || coverage <= 0.0) {
        return;
    }
    double& a = coverage_[static_cast<std::size_t>(y * width() + x)];
    // New coverage fills only the part still open: 0.5 over 0.5 gives 0.75, and the new colour
    // then weighs 0.5 / 0.75, or two thirds. On an empty pixel that weight is 1, so the initial
    // colour never tints a soft edge.
    const double total = std::min(1.0, a + coverage * (1.0 - a));
    // Over-compositing keeps the colour of earlier strokes beneath soft new ones.
    picture_.set(x, y, Mix(picture_.at(x, y), c, total > 0 ? coverage / total : 1.0));
    a = total;
}

void Sprite::rect(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            paint(x, y, c);
        }
    }
}

void Sprite::ellipse(double cx, double cy, double rx, double ry, Colour c) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) {
                paint(x, y, c);
            }
        }
    }
}

void Sprite::line(double x0, double y0, double x1, double y1, double radius, Colour c) {
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // t is the nearest point along the segment, clamped so that the ends are round. A
            // segment of zero length uses t = 0 and becomes a disc around (x0, y0).
            const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            const double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= radius * radius) {
                paint(x, y, c);
            }
        }
    }
}

void Sprite::checkerShadow(double cx, double cy, double rx, double ry) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            // Skipping covered pixels lets the shadow be added after the figure without drawing
            // over it. Shadow pixels count as covered from then on.
            if (u * u + v * v <= 1.0 && (x + y) % 2 == 0 && !covered(x, y)) {
                paint(x, y, {});
            }
        }
    }
}

bool Sprite::covered(int x, int y) const {
    // Unlike paintSoft, this does not check bounds, so x and y must lie inside the sprite. Even
    // slight coverage counts.
    return coverage_[static_cast<std::size_t>(y * width() + x)] > 0.0;
}

Image Sprite::picture() const {
    Image out(width(), height());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            out.set(x, y,
                    Scale(picture_.at(x, y), coverage_[static_cast<std::size_t>(y * width() + x)]));
        }
    }
    return Quantise(out);
}

Image Sprite::mask() const {
    Image out(width(), height());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            // This complements the weighting in picture(): at coverage 0.25 the mask keeps 191.25
            // of 255 and the picture holds a quarter of its colour.
            const double v = 255.0 * (1.0 - coverage_[static_cast<std::size_t>(y * width() + x)]);
            out.set(x, y, {v, v, v});
        }
    }
    return Quantise(out);
}

} // namespace corvennel::artgen
