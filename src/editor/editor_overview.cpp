/*
 * Shrinks the level to the small overview picture and marks on it the part the map view shows.
 * Cells and the viewport rectangle go through the same rounding to whole pixels.
 */
#include "editor/editor_overview.h"

#include "editor/surface_paint.h"
#include "level/level_colour.h"
#include "level/rounding.h"

namespace corvennel {

namespace {

int Rounded(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

} // namespace

void DrawEditorOverview(const Surface24& overview, const LevelGrid& grid, std::int32_t fillColor,
                        std::int32_t mazeColor) {
    FillSurface(overview, fillColor);
    const Pixel24 dot = PixelFromColour(DarkerShade(mazeColor));
    const PixelRows rows = SurfacePixelRows(overview);
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (grid.at(x, y) >= 0) {
                // Halves go to the even neighbour, so columns 3, 4 and 5 (1.5, 2 and 2.5) all land
                // on pixel 2, while pixel 1 gets column 2 alone.
                PutPixel(rows, Rounded(x / 2.0), Rounded(3.0 * y / 10.0), dot);
            }
        }
    }
}

OutlinePixels ViewportOutline(const ViewportRect& rect) {
    const int left = Rounded(rect.Left);
    const int top = Rounded(rect.Top);
    // The corners are inclusive, hence the - 1: Left 2.6 and Width 10.4 give pixels 3 to 12.
    return {left, top, left + Rounded(rect.Width) - 1, top + Rounded(rect.Height) - 1};
}

void InvertViewport(const Surface24& overview, const ViewportRect& rect) {
    const OutlinePixels outline = ViewportOutline(rect);
    InvertOutline(overview, outline.Left, outline.Top, outline.Right, outline.Bottom);
}

} // namespace corvennel
