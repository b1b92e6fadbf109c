#include "editor/draw_map.h"

#include "editor/floor_marker.h"
#include "editor/overview_scale.h"
#include "editor/surface_paint.h"
#include "editor/wall_contrast.h"
#include "level/cell_codes.h"

#include <algorithm>
#include <optional>

namespace corvennel {

namespace {

// Rows of a marker picture; the marker masks start one row below the cell line.
constexpr int kMarkerRows = 24;
constexpr int kMarkerMaskY = 26;

// Cells narrower than this hide a wall's shape, so walls are drawn to stand
// out from the floor, and the entrance and exit as symbols of this width.
constexpr int kSmallCellPixels = 6;
constexpr int kSymbolPixels = 5;
// Cells at least this wide can show grid lines.
constexpr int kGridLineCellPixels = 6;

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

// What one drawing reads: the pictures, the level colour, the zoom and the
// grid lines' colour, if they are drawn.
struct Painter {
    PixelRows View;
    PictureRows Pictures;
    Pixel24 Floor;
    MapView At;
    std::optional<Pixel24> GridLine;
    const std::vector<CellPoint>* Path;
};

bool SmallCells(const MapView& at) {
    return at.CellPixels < kSmallCellPixels;
}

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
    if (SmallCells(painter.At)) {
        RaiseWallContrast(painter.View, x, y, size, painter.Floor);
    }
}

// A cell owns the grid line along its top and its left side, so a cell drawn
// again draws its own lines again and no other cell's.
void DrawGridLines(const Painter& painter, int x, int y) {
    if (painter.GridLine) {
        const int size = painter.At.CellPixels;
        FillBlock(painter.View, x, y, size, 1, *painter.GridLine);
        FillBlock(painter.View, x, y, 1, size, *painter.GridLine);
    }
}

// A square in the middle of each cell of the way that lies in `cells`, a
// third of a cell wide and at least a pixel.
void DrawPath(const Painter& painter, const CellRect& cells) {
    if (!painter.Path) {
        return;
    }
    const Pixel24 way{0x00, 0xE0, 0xFF};
    const int size = painter.At.CellPixels;
    const int dot = std::max(1, size / 3);
    for (const CellPoint& cell : *painter.Path) {
        if (cells.Contains(cell.X, cell.Y)) {
            FillBlock(painter.View, cell.X * size - painter.At.ScrollX + (size - dot) / 2,
                      cell.Y * size - painter.At.ScrollY + (size - dot) / 2, dot, dot, way);
        }
    }
}

// The entrance or exit on cells too small for its picture: a square
// kSymbolPixels wide centred on the cell, outlined in black; the exit's has a
// white middle, so the two differ in shape as well as colour.
void DrawMarkerSymbol(const Painter& painter, int x, int y, bool exit) {
    const Pixel24 outline{0, 0, 0};
    const Pixel24 inside = exit ? Pixel24{0x20, 0x30, 0xF0} : Pixel24{0x30, 0xE0, 0x30};
    const int left = x + (painter.At.CellPixels - kSymbolPixels) / 2;
    const int top = y + (painter.At.CellPixels - kSymbolPixels) / 2;
    FillBlock(painter.View, left, top, kSymbolPixels, kSymbolPixels, outline);
    FillBlock(painter.View, left + 1, top + 1, kSymbolPixels - 2, kSymbolPixels - 2, inside);
    if (exit) {
        PutPixel(painter.View, left + kSymbolPixels / 2, top + kSymbolPixels / 2,
                 Pixel24{0xFF, 0xFF, 0xFF});
    }
}

// Entrance (pictureX 0) or exit (pictureX 25) on the cell (cellX, cellY).
void DrawMarker(const Painter& painter, int cellX, int cellY, int pictureX) {
    const MapView& at = painter.At;
    const int x = cellX * at.CellPixels - at.ScrollX;
    const int y = cellY * at.CellPixels - at.ScrollY;
    if (SmallCells(at)) {
        DrawMarkerSymbol(painter, x, y, pictureX != 0);
        return;
    }
    const int rows = Scaled(kMarkerRows, at.CellPixels);
    const PixelRows* special = &painter.Pictures.Special;
    Blit(painter.View, x, y, at.CellPixels, rows, special,
         {pictureX, kMarkerMaskY, RasterOp::SrcAnd}, at.CellPixels);
    Blit(painter.View, x, y, at.CellPixels, rows, special, {pictureX, 0, RasterOp::SrcPaint},
         at.CellPixels);
}

Painter PainterOf(Surface24& view, const MapPictures& pictures, const MapView& at,
                  std::int32_t fillColor, const MapLook& look) {
    const Pixel24 floor = PixelFromColour(fillColor);
    std::optional<Pixel24> gridLine;
    if (look.GridLines && at.CellPixels >= kGridLineCellPixels) {
        gridLine = FloorMarkerDots(floor);
    }
    return {SurfacePixelRows(view),
            {RowsOf(pictures.Tileset), RowsOf(pictures.Keys), RowsOf(pictures.Items),
             RowsOf(pictures.Special)},
            floor,
            at,
            gridLine,
            look.Path};
}

void DrawCells(const Painter& painter, const LevelGrid& grid, const CellRange& range) {
    const MapView& at = painter.At;
    for (int x = range.FirstX; x <= range.LastX; ++x) {
        for (int y = range.FirstY; y <= range.LastY; ++y) {
            const std::int16_t code = grid.at(x, y);
            const int left = x * at.CellPixels - at.ScrollX;
            const int top = y * at.CellPixels - at.ScrollY;
            if (code >= 0) {
                DrawCell(painter, code, left, top);
            }
            DrawGridLines(painter, left, top);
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
                         const LevelFields& level, const MapView& at, std::int32_t fillColor,
                         const MapLook& look) {
    FillSurface(view, fillColor);
    const Painter painter = PainterOf(view, pictures, at, fillColor, look);
    const CellRange visible = VisibleCells(at, view.Width, view.Height);
    DrawCells(painter, grid, visible);
    DrawPath(painter, {visible.FirstX, visible.FirstY, visible.LastX, visible.LastY});
    DrawMarker(painter, level.EntranceX, level.EntranceY, 0);
    DrawMarker(painter, level.ExitX, level.ExitY, kMapCellPixels);
    return MapViewport(at, view.Width, view.Height);
}

void DrawMapCells(Surface24& view, const MapPictures& pictures, const LevelGrid& grid,
                  const LevelFields& level, const MapView& at, std::int32_t fillColor,
                  const CellRect& cells, const MapLook& look) {
    const CellRange visible = VisibleCells(at, view.Width, view.Height);
    // A marker's symbol reaches over the cells around its own, so those are
    // drawn again too, and both symbols after them.
    const CellRect changed = SmallCells(at) ? cells.Grown(1) : cells;
    const CellRect shown =
        changed.Intersected({visible.FirstX, visible.FirstY, visible.LastX, visible.LastY});
    if (shown.IsEmpty()) {
        return;
    }
    const Painter painter = PainterOf(view, pictures, at, fillColor, look);
    const int size = at.CellPixels;
    FillBlock(painter.View, shown.Left * size - at.ScrollX, shown.Top * size - at.ScrollY,
              shown.Width() * size, shown.Height() * size, painter.Floor);
    DrawCells(painter, grid, {shown.Left, shown.Right, shown.Top, shown.Bottom});
    DrawPath(painter, shown);
    // A marker is drawn after the cells, so it is drawn again over its cell.
    const bool symbols = SmallCells(at);
    if (symbols || shown.Contains(level.EntranceX, level.EntranceY)) {
        DrawMarker(painter, level.EntranceX, level.EntranceY, 0);
    }
    if (symbols || shown.Contains(level.ExitX, level.ExitY)) {
        DrawMarker(painter, level.ExitX, level.ExitY, kMapCellPixels);
    }
}

} // namespace corvennel
