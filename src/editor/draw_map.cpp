#include "editor/draw_map.h"

#include "editor/floor_marker.h"
#include "editor/overview_scale.h"
#include "editor/surface_paint.h"
#include "level/cell_codes.h"

#include <algorithm>

namespace corvennel {

namespace {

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

// A length on the 25-pixel pictures, at `cellPixels` pixels a cell (the
// pictures of a closer or farther zoom are scaled by whole cells).
int Scaled(int length, int cellPixels) {
    return length * cellPixels / kMapCellPixels;
}

void Blit(const PixelRows& view, int x, int y, int width, int height, const PixelRows* source,
          const Copy& copy, int cellPixels) {
    if (source) {
        BlockCopy(view, x, y, width, height, *source, Scaled(copy.X, cellPixels),
                  Scaled(copy.Y, cellPixels), copy.Op);
    }
}

// What one drawing reads: the pictures, the level colour and the zoom.
struct Painter {
    PixelRows View;
    PictureRows Pictures;
    Pixel24 Floor;
    MapView At;
};

void DrawCell(const Painter& painter, std::int16_t code, int x, int y) {
    const int size = painter.At.CellPixels;
    if (code == 0) {
        DrawFloorMarker(painter.View, x, y, size, painter.Floor);
        return;
    }
    const CellPicture picture = PictureOf(code);
    const PixelRows* source = PictureSource(painter.Pictures, picture.From);
    Blit(painter.View, x, y, size, size, source, picture.First, size);
    if (picture.Masked) {
        Blit(painter.View, x, y, size, size, source, picture.Second, size);
    }
}

// Entrance (pictureX 0) or exit (pictureX 25) on the cell (cellX, cellY).
void DrawMarker(const Painter& painter, int cellX, int cellY, int pictureX) {
    const MapView& at = painter.At;
    const int x = cellX * at.CellPixels - at.ScrollX;
    const int y = cellY * at.CellPixels - at.ScrollY;
    const int rows = Scaled(kMarkerRows, at.CellPixels);
    const PixelRows* special = &painter.Pictures.Special;
    Blit(painter.View, x, y, at.CellPixels, rows, special,
         {pictureX, kMarkerMaskY, RasterOp::SrcAnd}, at.CellPixels);
    Blit(painter.View, x, y, at.CellPixels, rows, special, {pictureX, 0, RasterOp::SrcPaint},
         at.CellPixels);
}

Painter PainterOf(Surface24& view, const MapPictures& pictures, const MapView& at,
                  std::int32_t fillColor) {
    return {SurfacePixelRows(view),
            {RowsOf(pictures.Tileset), RowsOf(pictures.Keys), RowsOf(pictures.Items),
             RowsOf(pictures.Special)},
            PixelFromColour(fillColor),
            at};
}

void DrawCells(const Painter& painter, const LevelGrid& grid, const CellRange& range) {
    const MapView& at = painter.At;
    for (int x = range.FirstX; x <= range.LastX; ++x) {
        for (int y = range.FirstY; y <= range.LastY; ++y) {
            const std::int16_t code = grid.at(x, y);
            if (code >= 0) {
                DrawCell(painter, code, x * at.CellPixels - at.ScrollX,
                         y * at.CellPixels - at.ScrollY);
            }
        }
    }
}

// Whole-number division rounded down.
int FloorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

CellRange VisibleCells(const MapView& at, int viewWidth, int viewHeight) {
    constexpr int kLastCell = kGridSize - 1;
    const int size = at.CellPixels;
    CellRange range;
    range.FirstX = std::max(0, FloorDiv(at.ScrollX, size));
    range.LastX = std::min(kLastCell, FloorDiv(at.ScrollX + viewWidth - 1, size));
    range.FirstY = std::max(0, FloorDiv(at.ScrollY, size));
    range.LastY = std::min(kLastCell, FloorDiv(at.ScrollY + viewHeight - 1, size));
    return range;
}

ViewportRect MapViewport(const MapView& at, int viewWidth, int viewHeight) {
    const double size = at.CellPixels;
    const double cellsAcross = viewWidth / size;
    const double cellsDown = viewHeight / size;
    const double firstX = at.ScrollX / size;
    const double firstY = at.ScrollY / size;
    return {kOverviewPerCellX * firstX, kOverviewPerCellY * firstY, kOverviewPerCellX * cellsAcross,
            kOverviewPerCellY * cellsDown};
}

ViewportRect DrawMapView(Surface24& view, const MapPictures& pictures, const LevelGrid& grid,
                         const LevelFields& level, const MapView& at, std::int32_t fillColor) {
    FillSurface(view, fillColor);
    const Painter painter = PainterOf(view, pictures, at, fillColor);
    DrawCells(painter, grid, VisibleCells(at, view.Width, view.Height));
    DrawMarker(painter, level.EntranceX, level.EntranceY, 0);
    DrawMarker(painter, level.ExitX, level.ExitY, kMapCellPixels);
    return MapViewport(at, view.Width, view.Height);
}

void DrawMapCells(Surface24& view, const MapPictures& pictures, const LevelGrid& grid,
                  const LevelFields& level, const MapView& at, std::int32_t fillColor,
                  const CellRect& cells) {
    const CellRange visible = VisibleCells(at, view.Width, view.Height);
    const CellRect shown =
        cells.Intersected({visible.FirstX, visible.FirstY, visible.LastX, visible.LastY});
    if (shown.IsEmpty()) {
        return;
    }
    const Painter painter = PainterOf(view, pictures, at, fillColor);
    const int size = at.CellPixels;
    FillBlock(painter.View, shown.Left * size - at.ScrollX, shown.Top * size - at.ScrollY,
              shown.Width() * size, shown.Height() * size, painter.Floor);
    DrawCells(painter, grid, {shown.Left, shown.Right, shown.Top, shown.Bottom});
    // A marker is drawn after the cells, so it is drawn again over its cell.
    if (shown.Contains(level.EntranceX, level.EntranceY)) {
        DrawMarker(painter, level.EntranceX, level.EntranceY, 0);
    }
    if (shown.Contains(level.ExitX, level.ExitY)) {
        DrawMarker(painter, level.ExitX, level.ExitY, kMapCellPixels);
    }
}

} // namespace corvennel
