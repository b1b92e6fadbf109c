#pragma once

#include <vector>

#include "image.h"

namespace corvennel::artgen {

// A small picture with coverage, painted shape by shape and then split into
// the picture-and-mask pair the editor draws with AND and OR.
class Sprite {
  public:
    Sprite(int width, int height);

    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }

    // Paints one pixel fully opaque; pixels outside are dropped.
    void paint(int x, int y, Colour c);

    // Paints one pixel with partial coverage (0 to 1), as for soft edges.
    void paintSoft(int x, int y, Colour c, double coverage);

    // Paints the rectangle [x0, x1] x [y0, y1], ends included.
    void rect(int x0, int y0, int x1, int y1, Colour c);

    // Paints the pixels whose centres lie in the ellipse at (cx, cy) with radii rx, ry.
    void ellipse(double cx, double cy, double rx, double ry, Colour c);

    // Paints the pixels whose centres lie within `radius` of the segment from (x0, y0) to (x1, y1).
    void line(double x0, double y0, double x1, double y1, double radius, Colour c);

    // A dithered shadow: black on every other pixel of the ellipse that is still empty.
    void checkerShadow(double cx, double cy, double rx, double ry);

    bool covered(int x, int y) const;

    // The picture: each colour weighted by its coverage, so it is black where nothing was painted.
    Image picture() const;

    // The mask: white where nothing was painted, black where fully covered, grey in between.
    Image mask() const;

  private:
    Image picture_;
    std::vector<double> coverage_;
};

} // namespace corvennel::artgen
