#include "editor/floor_marker.h"

#include "editor/surface_paint.h"

namespace corvennel {

namespace {

// How far the dots stand from the background in each channel, out of 255.
constexpr int kDotContrast = 96;
// Cells at least this many pixels wide get dots every 4 pixels, smaller ones every 3.
constexpr int kWideDotCell = 12;

std::uint8_t Contrasting(std::uint8_t channel) {
    return static_cast<std::uint8_t>(channel >= 128 ? channel - kDotContrast
                                                    : channel + kDotContrast);
}

} // namespace

Pixel24 FloorMarkerDots(Pixel24 background) {
    return {Contrasting(background.Blue), Contrasting(background.Green),
            Contrasting(background.Red)};
}

void DrawFloorMarker(const PixelRows& rows, int x, int y, int cellPixels, Pixel24 background) {
    FillBlock(rows, x, y, cellPixels, cellPixels, background);
    const Pixel24 dot = FloorMarkerDots(background);
    const int spacing = cellPixels >= kWideDotCell ? 4 : 3;
    // The dots keep clear of the cell's edges, so neighbouring floor cells read
    // as one dotted floor rather than as a grid of tiles.
    for (int dy = spacing / 2; dy < cellPixels; dy += spacing) {
        for (int dx = spacing / 2; dx < cellPixels; dx += spacing) {
            PutPixel(rows, x + dx, y + dy, dot);
        }
    }
}

} // namespace corvennel
