#include "editor/draw_map.h"

#include "editor/surface_paint.h"
#include "level/cell_codes.h"

#include <algorithm>

namespace corvennel {

namespace {

// Overview pixels per cell, across and down.
constexpr double kOverviewPerCellX = 0.5;
constexpr double kOverviewPerCellY = 0.3;

// Rows of a marker picture; the marker masks start one row below the cell line.
constexpr int kMarkerRows = 24;
constexpr int kMarkerMaskY = 26;

enum class Source { None, Tileset, Keys, Items };

// One 25 x 25 block copy of a cell's picture.
struct Copy {
    int X = 0;
    int Y = 0;
    RasterOp Op = RasterOp::SrcCopy;
};

// How a cell code is drawn: one opaque copy, or a mask (AND) then a picture (OR).
struct CellPicture {
    Source From = Source::None;
    Copy First;
    bool Masked = false;
    Copy Second;
};

CellPicture Opaque(Source from, int x, int y) {
    return {from, {x, y, RasterOp::SrcCopy}, false, {}};
}

CellPicture Masked(Source from, int maskX, int maskY, int x, int y) {
    return {from, {maskX, maskY, RasterOp::SrcAnd}, true, {x, y, RasterOp::SrcPaint}};
}

// Doors, keys and items have codes from 1000 up; every other code of 0 or more
// is the x offset of its tile on the strip.
CellPicture PictureOf(std::int16_t code) {
    constexpr int kKeyMaskX = 200;
    constexpr int kItemMaskY = 25;
    switch (code) {
    case kBlueDoor: return Opaque(Source::Keys, 0, 0);
    case kBlueKey: return Masked(Source::Keys, kKeyMaskX, 0, 100, 0);
    case kRedDoor: return Opaque(Source::Keys, 25, 0);
    case kRedKey: return Masked(Source::Keys, kKeyMaskX, 0, 125, 0);
    case kGreenDoor: return Opaque(Source::Keys, 50, 0);
    case kGreenKey: return Masked(Source::Keys, kKeyMaskX, 0, 150, 0);
    case kYellowDoor: return Opaque(Source::Keys, 75, 0);
    case kYellowKey: return Masked(Source::Keys, kKeyMaskX, 0, 175, 0);
    case kFirstItem: return Opaque(Source::Items, 0, 0);
    case kSecondItem: return Masked(Source::Items, 25, kItemMaskY, 25, 0);
    case kThirdItem:
    case kFourthItem: return Masked(Source::Items, 175, kItemMaskY, 175, 0);
    default: return code < 0 ? CellPicture{} : Opaque(Source::Tileset, code, 0);
    }
}

// The pixel rows of the four pictures, looked up once per drawing.
struct PictureRows {
    PixelRows Tileset, Keys, Items, Special;
};

PixelRows RowsOf(const Surface24* surface) {
    return surface ? SurfacePixelRows(*surface) : PixelRows{};
}

const PixelRows* PictureSource(const PictureRows& rows, Source from) {
    switch (from) {
    case Source::Tileset: return &rows.Tileset;
    case Source::Keys: return &rows.Keys;
    case Source::Items: return &rows.Items;
    default: return nullptr;
    }
}

void Blit(const PixelRows& view, int x, int y, int width, int height, const PixelRows* source,
          const Copy& copy) {
    if (source) {
        BlockCopy(view, x, y, width, height, *source, copy.X, copy.Y, copy.Op);
    }
}

void DrawCell(const PixelRows& view, const PictureRows& pictures, std::int16_t code, int x, int y) {
    const CellPicture picture = PictureOf(code);
    const PixelRows* source = PictureSource(pictures, picture.From);
    Blit(view, x, y, kMapCellPixels, kMapCellPixels, source, picture.First);
    if (picture.Masked) {
        Blit(view, x, y, kMapCellPixels, kMapCellPixels, source, picture.Second);
    }
}

// Entrance (pictureX 0) or exit (pictureX 25) on the cell (cellX, cellY).
void DrawMarker(const PixelRows& view, const PixelRows& special, const modMap& map, int cellX,
                int cellY, int pictureX) {
    const int x = cellX * kMapCellPixels - map.MapX;
    const int y = cellY * kMapCellPixels - map.MapY;
    Blit(view, x, y, kMapCellPixels, kMarkerRows, &special,
         {pictureX, kMarkerMaskY, RasterOp::SrcAnd});
    Blit(view, x, y, kMapCellPixels, kMarkerRows, &special, {pictureX, 0, RasterOp::SrcPaint});
}

// Whole-number division rounded down.
int FloorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

CellRange VisibleCells(const modMap& map, int viewWidth, int viewHeight) {
    constexpr int kLastCell = kGridSize - 1;
    CellRange range;
    range.FirstX = std::max(0, FloorDiv(map.MapX, kMapCellPixels));
    range.LastX = std::min(kLastCell, FloorDiv(map.MapX + viewWidth - 1, kMapCellPixels));
    range.FirstY = std::max(0, FloorDiv(map.MapY, kMapCellPixels));
    range.LastY = std::min(kLastCell, FloorDiv(map.MapY + viewHeight - 1, kMapCellPixels));
    return range;
}

ViewportRect MapViewport(const modMap& map, int viewWidth, int viewHeight) {
    const double cellsAcross = static_cast<double>(viewWidth) / kMapCellPixels;
    const double cellsDown = static_cast<double>(viewHeight) / kMapCellPixels;
    const double firstX = static_cast<double>(map.MapX) / kMapCellPixels;
    const double firstY = static_cast<double>(map.MapY) / kMapCellPixels;
    return {kOverviewPerCellX * firstX, kOverviewPerCellY * firstY, kOverviewPerCellX * cellsAcross,
            kOverviewPerCellY * cellsDown};
}

ViewportRect DrawMap(Surface24& view, const MapPictures& pictures, const LevelGrid& grid,
                     const modMap& map, std::int32_t fillColor) {
    FillSurface(view, fillColor);
    const PixelRows to = SurfacePixelRows(view);
    const PictureRows from{RowsOf(pictures.Tileset), RowsOf(pictures.Keys), RowsOf(pictures.Items),
                           RowsOf(pictures.Special)};
    const CellRange range = VisibleCells(map, view.Width, view.Height);
    for (int x = range.FirstX; x <= range.LastX; ++x) {
        for (int y = range.FirstY; y <= range.LastY; ++y) {
            const std::int16_t code = grid.at(x, y);
            if (code >= 0) {
                DrawCell(to, from, code, x * kMapCellPixels - map.MapX,
                         y * kMapCellPixels - map.MapY);
            }
        }
    }
    DrawMarker(to, from.Special, map, map.EntranceX, map.EntranceY, 0);
    DrawMarker(to, from.Special, map, map.ExitX, map.ExitY, kMapCellPixels);
    return MapViewport(map, view.Width, view.Height);
}

} // namespace corvennel
