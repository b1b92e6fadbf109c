#pragma once

namespace corvennel {

// A width and height in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

// A point in pixels, with fractions (a mouse position).
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// A rectangle in pixels: its top-left corner and its size.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window sizes the Options menu offers: the client area times 1, 2 or 3.
inline constexpr int kSmallestWindowScale = 1;
inline constexpr int kLargestWindowScale = 3;

// The largest whole number by which `content` fits inside `space`; at least 1,
// so that a too small screen still shows the client area at its own size.
int LargestScaleThatFits(PixelSize content, PixelSize space);

// Whether `scale` is one of the offered window sizes and `content` times it
// fits inside `space`; 1 always fits.
bool WindowScaleFits(int scale, PixelSize content, PixelSize space);

// The offered window size nearest to `wanted` that fits `space`: a remembered
// size the screen has since become too small for falls back to a smaller one.
int FittingWindowScale(int wanted, PixelSize content, PixelSize space);

// Where `content` scaled by `scale` sits when centred inside `area`: its
// top-left corner, never left of or above the area's own.
PixelPoint CentredOffset(PixelSize content, int scale, PixelSize area);

// The content pixel under `point` of the scaled picture whose top-left corner
// is at `offset`: each content pixel covers a `scale` x `scale` square, and
// every point of the square gives that pixel's whole coordinates.
PixelPoint ContentPointAt(PixelPoint point, PixelPoint offset, int scale);

// Where `window` goes to lie within `area`, moved as little as possible: a
// window grown past the screen's edge comes back onto it, and one larger than
// the area lines up with its top or left edge, where its title and menus are.
PixelRect KeptWithin(PixelRect window, PixelRect area);

} // namespace corvennel
