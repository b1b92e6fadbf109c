/*
 * Stores pictures as rows of double-precision colours and provides the painting and resampling on
 * top. Reading and writing treat the edges differently: at wraps round, while set drops what falls
 * outside and clamps the channels. The other drawing and resampling functions write through set,
 * so they inherit its clipping and clamping. Whole bytes appear only in rgbBytes.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace corvennel::artgen {

// t is not limited here, so a value outside 0 to 1 goes beyond the two colours; blend clamps its
// coverage before calling.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double f) {
    return {c.r * f, c.g * f, c.b * f};
}

namespace {

double Clamp255(double v) {
    return std::clamp(v, 0.0, 255.0);
}

// In C++ the remainder takes the sign of v, so n is added and the remainder taken again: for v =
// -1 and n = 32 that gives -1, 31, 31. n must not be zero, so an empty picture has no pixel to
// read.
int Wrap(int v, int n) {
    return ((v % n) + n) % n;
}

// Clamping comes before the cast, as a value above 255 would not fit a byte. Halves round up, so
// 99.5 becomes 100.
std::uint8_t ToByte(double v) {
    return static_cast<std::uint8_t>(std::lround(Clamp255(v)));
}

} // namespace

// The fill colour is stored as given, without the clamping that set applies.
Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Colour Image::at(int x, int y) const {
    return pixels_[static_cast<std::size_t>(Wrap(y, height_) * width_ + Wrap(x, width_))];
}

void Image::set(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y * width_ + x)] = {Clamp255(c.r), Clamp255(c.g),
                                                         Clamp255(c.b)};
}

void Image::blend(int x, int y, Colour c, double a) {
    // Tested before reading, because at would wrap to a pixel on the far side.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    set(x, y, Mix(at(x, y), c, std::clamp(a, 0.0, 1.0)));
}

void Image::fill(int x, int y, int w, int h, Colour c) {
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            set(xx, yy, c);
        }
    }
}

// src should be another picture: pasting one onto itself could read pixels already overwritten.
void Image::paste(const Image& src, int x, int y) {
    for (int yy = 0; yy < src.height(); ++yy) {
        for (int xx = 0; xx < src.width(); ++xx) {
            set(x + xx, y + yy, src.at(xx, yy));
        }
    }
}

// Reads through at, so a rectangle reaching past an edge picks up pixels from the opposite side.
Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            out.set(xx, yy, at(x + xx, y + yy));
        }
    }
    return out;
}

std::vector<std::uint8_t> Image::rgbBytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 3);
    for (const Colour& c : pixels_) {
        bytes.push_back(ToByte(c.r));
        bytes.push_back(ToByte(c.g));
        bytes.push_back(ToByte(c.b));
    }
    return bytes;
}

namespace {

// How much of source cell [i, i + 1) lies inside the target span [lo, hi).
double Overlap(int i, double lo, double hi) {
    return std::max(0.0, std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i)));
}

} // namespace

// Going from 3 columns to 2, each target is 1.5 source columns wide: the first takes column 0
// whole and half of column 1, and the sum is divided by 1.5.
Image AreaDownsample(const Image& src, int width, int height) {
    Image out(width, height);
    const double sx = static_cast<double>(src.width()) / width;
    const double sy = static_cast<double>(src.height()) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            Colour sum;
            // The second test stops a rounding error in y1 from reaching one row too far, which at
            // would wrap to the top.
            for (int j = static_cast<int>(y0); j < y1 && j < src.height(); ++j) {
                for (int i = static_cast<int>(x0); i < x1 && i < src.width(); ++i) {
                    const double w = Overlap(i, x0, x1) * Overlap(j, y0, y1);
                    const Colour c = src.at(i, j);
                    sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w};
                }
            }
            out.set(x, y, Scale(sum, 1.0 / (sx * sy)));
        }
    }
    return out;
}

// Rounds halves as ToByte does, so the bytes written later are the same as without this step.
Image Quantise(const Image& src) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const Colour c = src.at(x, y);
            out.set(x, y, {std::round(c.r), std::round(c.g), std::round(c.b)});
        }
    }
    return out;
}

Image Darken(const Image& src, double f) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            out.set(x, y, Scale(src.at(x, y), f));
        }
    }
    return out;
}

} // namespace corvennel::artgen
