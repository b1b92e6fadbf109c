/*
 * Draws the overview in three stages: DrawMiniMap paints the level into pBigMap_, Refresh
 * stretches the window around the player into PMiniMap_, and Show copies that out and adds the
 * marker. A new level appears in the box only after DrawMiniMap and then Refresh. The marker goes
 * on the copy alone, so showing twice doesn't invert it away.
 */
#include "game/overview_map.h"

#include "surface/fill_surface.h"

namespace corvennel {
namespace {

// White: red, green and blue all 255.
constexpr std::int32_t kWallColour = 0x00FFFFFF;
// The box's background until the first level is drawn: dark teal.
constexpr std::int32_t kStartBackground = 0x00404000;

void InvertMarker(Surface24& shown) {
    const PixelRows rows = SurfacePixelRows(shown);
    if (rows.data == nullptr) {
        return;
    }
    for (int y = kMarkerY; y < kMarkerY + kMarkerSide && y < rows.height; ++y) {
        std::uint8_t* row = rows.Row(y);
        for (int x = kMarkerX; x < kMarkerX + kMarkerSide && x < rows.width; ++x) {
            for (int b = 0; b < kBytesPerPixel; ++b) {
                row[x * kBytesPerPixel + b] ^= 0xFF;
            }
        }
    }
}

} // namespace

OverviewMap::OverviewMap() : background_(kStartBackground) {
    SurfaceCreate(pBigMap_, kGridSize, kGridSize);
    SurfaceCreate(PMiniMap_, kMiniMapInnerWidth, kMiniMapInnerHeight);
    FillSurface(pBigMap_, background_);
    FillSurface(PMiniMap_, background_);
}

void OverviewMap::DrawMiniMap(const GameState& state) {
    FillSurface(pBigMap_, state.lgMazeColor);
    // Kept because Refresh is given a cell, not the state.
    background_ = state.lgMazeColor;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (state.GameGrid.at(x, y) > 0) {
                SetPixel(pBigMap_.Dc, x, y, kWallColour);
            }
        }
    }
}

void OverviewMap::Refresh(std::int16_t cellX, std::int16_t cellY) {
    constexpr int kHalf = kMiniMapCells / 2;
    FillSurface(PMiniMap_, background_);
    // Stretching to the outer 100 x 80 makes a cell exactly 10 x 8 pixels; the inner surface clips
    // the last 4 each way. The player's corner, 5 cells in, lands at (50, 40), the middle of the
    // marker.
    StretchBlt(PMiniMap_.Dc, 0, 0, kMiniMapWidth, kMiniMapHeight, pBigMap_.Dc, cellX - kHalf,
               cellY - kHalf, kMiniMapCells, kMiniMapCells, RasterOp::SrcCopy);
}

void OverviewMap::Show(Surface24& shown) const {
    if (shown.Width != PMiniMap_.Width || shown.Height != PMiniMap_.Height) {
        SurfaceCreate(shown, PMiniMap_.Width, PMiniMap_.Height);
    }
    BitBlt(shown.Dc, 0, 0, PMiniMap_.Width, PMiniMap_.Height, PMiniMap_.Dc, 0, 0,
           RasterOp::SrcCopy);
    InvertMarker(shown);
}

} // namespace corvennel
