#pragma once

#include <cstdint>
#include <vector>

namespace corvennel::artgen {

// A colour with channels from 0 to 255, kept as doubles while painting so
// shading and blending do not lose precision before the final rounding.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

// Mixes a toward b by t (0 gives a, 1 gives b).
Colour Mix(Colour a, Colour b, double t);

// Multiplies every channel by f.
Colour Scale(Colour c, double f);

// An opaque 24-bit picture, top row first.
class Image {
  public:
    Image() = default;
    Image(int width, int height, Colour fill = {});

    int width() const { return width_; }
    int height() const { return height_; }

    // Reads a pixel; coordinates outside the picture wrap around, so
    // periodic textures can sample their neighbours freely.
    Colour at(int x, int y) const;

    // Writes a pixel, clamping the channels to 0..255; writes outside the picture are dropped.
    void set(int x, int y, Colour c);

    // Blends c over the pixel with coverage a (0 to 1).
    void blend(int x, int y, Colour c, double a);

    // Fills the rectangle [x, x + w) x [y, y + h), clipped to the picture.
    void fill(int x, int y, int w, int h, Colour c);

    // Copies src with its top-left corner at (x, y), clipped to the picture.
    void paste(const Image& src, int x, int y);

    // The rectangle [x, x + w) x [y, y + h) as a new picture.
    Image crop(int x, int y, int w, int h) const;

    // The pixel bytes, rounded to whole numbers: red, green, blue per pixel, top row first.
    std::vector<std::uint8_t> rgbBytes() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

// Resamples to a smaller size by area averaging: every target pixel is the
// mean of the source area it covers, fractional pixels weighted by their share.
Image AreaDownsample(const Image& src, int width, int height);

// Rounds every channel to a whole number, as the picture will be stored.
Image Quantise(const Image& src);

// Multiplies every pixel by f (a darker shade for f below 1).
Image Darken(const Image& src, double f);

} // namespace corvennel::artgen
