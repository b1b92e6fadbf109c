#include "editor/draw_map.h"
#include "editor/map_view.h"

#include "editor/floor_marker.h"
#include "editor/scaled_map_pictures.h"
#include "editor/surface_paint.h"
#include "editor/wall_contrast.h"
#include "level/cell_codes.h"
#include "map_test_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace corvennel {
namespace {

using namespace corvennel::testing;

// The map view's drawing area, in pixels.
constexpr int kViewWidth = kMapViewWidth;
constexpr int kViewHeight = kMapViewHeight;
// The level colour the view is cleared to, 0x00BBGGRR.
constexpr std::int32_t kFloor = 0x00405060;
const Pixel24 kFloorPixel{0x40, 0x50, 0x60};

class DrawMapTest : public ::testing::Test {
  protected:
    DrawMapTest() {
        SurfaceCreate(view_, kViewWidth, kViewHeight);
        grid_->Fill(kEmptyCell);
        // Markers far away unless a test puts them in view.
        map_.EntranceX = map_.EntranceY = map_.ExitX = map_.ExitY = 1000;
    }

    // Draws the map view as at_ looks: its scroll offsets, 25 pixels a cell.
    ViewportRect Draw() { return DrawMapView(view_, pictures_.View(), *grid_, map_, at_, kFloor); }

    // The pixel at (dx, dy) of the cell drawn at view pixel (x, y).
    Pixel24 At(int x, int y) const { return PixelOf(view_, x, y); }

    TestPictures pictures_;
    std::unique_ptr<LevelGrid> grid_ = std::make_unique<LevelGrid>();
    LevelFields map_;
    MapView at_;
    Surface24 view_;
};

TEST_F(DrawMapTest, EmptyCellsShowTheLevelColourAndTileZeroTheFloorMarker) {
    grid_->at(1, 0) = 0;
    Draw();
    const Pixel24 dot = FloorMarkerDots(kFloorPixel);
    EXPECT_NE(dot, kFloorPixel);
    for (int dx : {0, 24}) {
        for (int dy : {0, 24}) {
            EXPECT_EQ(At(dx, dy), kFloorPixel);
            // Code 0 is open floor in play: the level colour, never the stone of tile 0.
            EXPECT_EQ(At(25 + dx, dy), kFloorPixel);
        }
    }
    EXPECT_EQ(At(25 + 2, 2), dot);
    EXPECT_EQ(At(25 + 22, 22), dot);
    EXPECT_EQ(At(25 + 3, 2), kFloorPixel);
    EXPECT_EQ(At(kViewWidth - 1, kViewHeight - 1), kFloorPixel);
}

// What the pixel (dx, dy) of a cell with a code looks like over the floor colour.
struct CodeCase {
    std::int16_t code;
    Pixel24 (*expected)(int dx, int dy);
};

Pixel24 Over(bool inShape, Pixel24 picture) {
    return inShape ? picture : kFloorPixel;
}

const CodeCase kCodeCases[] = {
    {25, [](int dx, int dy) { return Tagged(kTileId + 1, dx, dy); }},
    {550, [](int dx, int dy) { return Tagged(kTileId + 22, dx, dy); }},
    {1000, [](int dx, int dy) { return Tagged(kDoorId, dx, dy); }},
    {3000, [](int dx, int dy) { return Tagged(kDoorId + 1, dx, dy); }},
    {5000, [](int dx, int dy) { return Tagged(kDoorId + 2, dx, dy); }},
    {7000, [](int dx, int dy) { return Tagged(kDoorId + 3, dx, dy); }},
    {2000, [](int dx, int dy) { return Over(InKeyShape(dx, dy), Tagged(kKeyId, dx, dy)); }},
    {4000, [](int dx, int dy) { return Over(InKeyShape(dx, dy), Tagged(kKeyId + 1, dx, dy)); }},
    {6000, [](int dx, int dy) { return Over(InKeyShape(dx, dy), Tagged(kKeyId + 2, dx, dy)); }},
    {8000, [](int dx, int dy) { return Over(InKeyShape(dx, dy), Tagged(kKeyId + 3, dx, dy)); }},
    {9000, [](int dx, int dy) { return Tagged(kItemId, dx, dy); }},
    {10000, [](int dx, int dy) { return Over(InItemShape(dx, dy), Tagged(kItemId + 1, dx, dy)); }},
    {11000, [](int dx, int dy) { return Over(InItemShape(dx, dy), Tagged(kItemId + 7, dx, dy)); }},
    {12000, [](int dx, int dy) { return Over(InItemShape(dx, dy), Tagged(kItemId + 7, dx, dy)); }},
    // A tile code past the strip's end has no picture: the floor shows.
    {600, [](int, int) { return kFloorPixel; }},
    {-5, [](int, int) { return kFloorPixel; }},
};

class DrawMapCodeTest : public DrawMapTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(DrawMapCodeTest, CellShowsItsPictureThroughItsMask) {
    constexpr int kCellX = 2, kCellY = 1;
    grid_->at(kCellX, kCellY) = GetParam().code;
    Draw();
    for (int dy = 0; dy < kMapCellPixels; ++dy) {
        for (int dx = 0; dx < kMapCellPixels; ++dx) {
            ASSERT_EQ(At(kCellX * 25 + dx, kCellY * 25 + dy), GetParam().expected(dx, dy))
                << "code " << GetParam().code << " at " << dx << ", " << dy;
        }
    }
    EXPECT_EQ(At(kCellX * 25 - 1, kCellY * 25), kFloorPixel);
    EXPECT_EQ(At(kCellX * 25 + 25, kCellY * 25 + 25), kFloorPixel);
}

INSTANTIATE_TEST_SUITE_P(Codes, DrawMapCodeTest, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) {
                             const int code = info.param.code;
                             return code < 0 ? "Minus" + std::to_string(-code)
                                             : std::to_string(code);
                         });

// The view at a scroll position: which cell and which pixel of it shows at a
// view pixel. Every cell carries the tile (x + 2 y) mod 23 so its place can be read.
struct ScrollCase {
    const char* name;
    std::int16_t mapX;
    std::int16_t mapY;
    int firstX, lastX, firstY, lastY; // the cell range
    int viewX, viewY;                 // a view pixel
    int cellX, cellY, dx, dy;         // what shows there
};

const ScrollCase kScrollCases[] = {
    {"TopLeftCorner", 0, 0, 0, 24, 0, 14, 0, 0, 0, 0, 0, 0},
    {"TopLeftFarCorner", 0, 0, 0, 24, 0, 14, 617, 369, 24, 14, 17, 19},
    {"RightmostFirstColumnCut", 4382, 0, 175, 199, 0, 14, 0, 0, 175, 0, 7, 0},
    {"RightmostLastColumn", 4382, 0, 175, 199, 0, 14, 593, 10, 199, 0, 0, 10},
    {"RightmostViewEdge", 4382, 0, 175, 199, 0, 14, 617, 10, 199, 0, 24, 10},
    {"BottomLastRow", 0, 4630, 0, 24, 185, 199, 3, 345, 0, 199, 3, 0},
    {"BottomViewEdge", 0, 4630, 0, 24, 185, 199, 3, 369, 0, 199, 3, 24},
    {"Column3Cut", 80, 0, 3, 27, 0, 14, 0, 0, 3, 0, 5, 0},
    {"Column3LastPixel", 80, 0, 3, 27, 0, 14, 19, 0, 3, 0, 24, 0},
    {"Column4", 80, 0, 3, 27, 0, 14, 20, 0, 4, 0, 0, 0},
};

class DrawMapScrollTest : public DrawMapTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(DrawMapScrollTest, CellsLieAtTheirPlaceMinusTheOffsets) {
    const ScrollCase& c = GetParam();
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            // Tiles 1 to 22: tile 0 is drawn as the floor marker.
            grid_->at(x, y) = static_cast<std::int16_t>(25 * (1 + (x + 2 * y) % 22));
        }
    }
    at_.ScrollX = c.mapX;
    at_.ScrollY = c.mapY;
    const CellRange range = VisibleCells(at_, kViewWidth, kViewHeight);
    EXPECT_EQ(range.FirstX, c.firstX);
    EXPECT_EQ(range.LastX, c.lastX);
    EXPECT_EQ(range.FirstY, c.firstY);
    EXPECT_EQ(range.LastY, c.lastY);
    Draw();
    EXPECT_EQ(At(c.viewX, c.viewY), Tagged(kTileId + 1 + (c.cellX + 2 * c.cellY) % 22, c.dx, c.dy));
}

INSTANTIATE_TEST_SUITE_P(Offsets, DrawMapScrollTest, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawMapTest, MarkersLieOverTheirCellThroughTheirMasks) {
    grid_->at(3, 2) = 25;
    grid_->at(5, 2) = 25;
    map_.EntranceX = 3;
    map_.EntranceY = 2;
    map_.ExitX = 5;
    map_.ExitY = 2;
    Draw();
    for (int dy = 0; dy < 25; ++dy) {
        for (int dx = 0; dx < 25; ++dx) {
            const Pixel24 tile = Tagged(kTileId + 1, dx, dy);
            // The markers are 24 rows high: the cell's last row keeps its tile.
            const bool entrance = dy < 24 && InEntranceShape(dx, dy);
            const bool exit = dy < 24 && InExitShape(dx, dy);
            ASSERT_EQ(At(75 + dx, 50 + dy), entrance ? Tagged(kEntranceId, dx, dy) : tile)
                << dx << ", " << dy;
            ASSERT_EQ(At(125 + dx, 50 + dy), exit ? Tagged(kExitId, dx, dy) : tile)
                << dx << ", " << dy;
        }
    }
}

TEST_F(DrawMapTest, ExitIsDrawnOverTheEntranceOnTheSameCell) {
    map_.EntranceX = map_.ExitX = 1;
    map_.EntranceY = map_.ExitY = 1;
    Draw();
    // Where both shapes meet the exit shows; where only the entrance is, it shows.
    EXPECT_EQ(At(25 + 20, 25 + 20), Tagged(kExitId, 20, 20));
    EXPECT_EQ(At(25 + 20, 25 + 2), Tagged(kEntranceId, 20, 2));
    EXPECT_EQ(At(25 + 2, 25 + 2), kFloorPixel);
}

TEST_F(DrawMapTest, MarkersFollowTheScrollOffsetsAndAreClippedByTheView) {
    at_.ScrollX = 80;
    at_.ScrollY = 30;
    map_.EntranceX = 3; // drawn at x -5
    map_.EntranceY = 2; // drawn at y 20
    Draw();
    EXPECT_EQ(At(0, 20), kFloorPixel); // entrance pixel (5, 0): outside its shape
    EXPECT_EQ(At(15, 20 + 3), Tagged(kEntranceId, 20, 3)); // inside it
}

TEST_F(DrawMapTest, MarkersOutOfViewChangeNothing) {
    grid_->at(0, 0) = 50;
    map_.EntranceX = -3;
    map_.ExitY = 500;
    Draw();
    auto far = std::make_unique<Surface24>();
    SurfaceCreate(*far, kViewWidth, kViewHeight);
    map_.EntranceX = map_.ExitY = 150;
    DrawMapView(*far, pictures_.View(), *grid_, map_, at_, kFloor);
    const PixelRows a = SurfacePixelRows(view_), b = SurfacePixelRows(*far);
    for (int y = 0; y < kViewHeight; ++y) {
        ASSERT_TRUE(std::equal(a.Row(y), a.Row(y) + kViewWidth * 3, b.Row(y))) << "row " << y;
    }
}

TEST_F(DrawMapTest, ViewportRectangleFollowsTheScrollOffsets) {
    ViewportRect rect = Draw();
    EXPECT_DOUBLE_EQ(rect.Left, 0);
    EXPECT_DOUBLE_EQ(rect.Top, 0);
    EXPECT_DOUBLE_EQ(rect.Width, 0.5 * 24.72);
    EXPECT_DOUBLE_EQ(rect.Height, 0.3 * 14.8);

    at_.ScrollX = 4382;
    at_.ScrollY = 4630;
    rect = Draw();
    EXPECT_NEAR(rect.Left, 87.64, 1e-9);
    EXPECT_NEAR(rect.Top, 55.56, 1e-9);
    EXPECT_NEAR(rect.Top + rect.Height, 60.0, 1e-9); // the overview's bottom edge
}

// The zooms: cell (x, y) lies at x N - ScrollX, y N - ScrollY, drawn from the
// pictures shrunk to N pixels a cell.
struct ZoomCase {
    int cellPixels;
    int scrollX, scrollY;
    int lastX, lastY; // the last visible column and row
};

const ZoomCase kZoomCases[] = {
    {25, 0, 0, 24, 14},
    {12, 24, 36, 53, 33},
    {6, 0, 0, 102, 61},
    // At 3 pixels a cell every column is in view, and 123 rows.
    {3, 0, 0, 200, 123},
};

class DrawMapZoomTest : public DrawMapTest, public ::testing::WithParamInterface<ZoomCase> {};

// The pixel of a 25-pixel picture that pixel `at` of its cell shows at
// `cellPixels` a cell: the one under its middle.
int Sampled(int at, int cellPixels) {
    return (2 * at + 1) * 25 / (2 * cellPixels);
}

TEST_P(DrawMapZoomTest, CellsAndMarkersTakeTheirPlaceAtEveryZoom) {
    const ZoomCase& c = GetParam();
    const MapView at{c.scrollX, c.scrollY, c.cellPixels};
    const CellRange range = VisibleCells(at, kViewWidth, kViewHeight);
    EXPECT_EQ(range.LastX, c.lastX);
    EXPECT_EQ(range.LastY, c.lastY);
    const int x = range.FirstX + 2, y = range.FirstY + 1;
    grid_->at(x, y) = 50;
    grid_->at(x + 1, y) = 0;
    map_.ExitX = x + 2;
    map_.ExitY = y;
    ScaledMapPictures scaled(pictures_.View(), c.cellPixels);
    DrawMapView(view_, scaled.Pictures(), *grid_, map_, at, kFloor);
    const int left = x * c.cellPixels - c.scrollX, top = y * c.cellPixels - c.scrollY;
    const int last = c.cellPixels - 1;
    const int first = Sampled(0, c.cellPixels), end = Sampled(last, c.cellPixels);
    // Cells too small to show a wall's shape show walls apart from the floor.
    const bool small = c.cellPixels < 6;
    const auto wall = [&](Pixel24 picture) {
        return small ? ContrastingWallPixel(picture, kFloorPixel) : picture;
    };
    EXPECT_EQ(At(left, top), wall(Tagged(kTileId + 2, first, first)));
    EXPECT_EQ(At(left + last, top + last), wall(Tagged(kTileId + 2, end, end)));
    EXPECT_EQ(At(left - 1, top), kFloorPixel);
    const int dot = c.cellPixels >= 12 ? 2 : 1; // the first dot of the floor marker
    EXPECT_EQ(At(left + c.cellPixels + dot, top + dot), FloorMarkerDots(kFloorPixel))
        << "code 0 is dotted floor, never tile 0";
    if (!small) {
        // The exit's shape fills the bottom of its cell, over the level colour.
        EXPECT_EQ(At(left + 2 * c.cellPixels, top + last - 1).Red, kExitId);
        EXPECT_EQ(At(left + 2 * c.cellPixels, top), kFloorPixel);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, DrawMapZoomTest, ::testing::ValuesIn(kZoomCases),
                         [](const auto& info) {
                             return std::to_string(info.param.cellPixels) + "Pixels";
                         });

// A zoom, and whether grid lines are on, for redrawing part of the view.
struct RedrawCase {
    int cellPixels;
    bool gridLines;
};

class DrawMapRedrawTest : public DrawMapTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(DrawMapRedrawTest, RedrawingSomeCellsGivesTheSamePictureAsRedrawingAll) {
    const MapLook look{GetParam().gridLines};
    const int size = GetParam().cellPixels;
    grid_->at(1, 1) = 50;
    grid_->at(4, 2) = 2000;
    map_.EntranceX = 4;
    map_.EntranceY = 2;
    map_.ExitX = 5;
    map_.ExitY = 2;
    const MapView at{size, size / 2, size};
    ScaledMapPictures scaled(pictures_.View(), size);
    DrawMapView(view_, scaled.Pictures(), *grid_, map_, at, kFloor, look);
    // The wall at (1, 1) goes, a door comes at (3, 2), the entrance moves to
    // (3, 2): only the cells (1, 1) to (4, 2) are drawn again.
    grid_->at(1, 1) = kEmptyCell;
    grid_->at(3, 2) = 1000;
    map_.EntranceX = 3;
    DrawMapCells(view_, scaled.Pictures(), *grid_, map_, at, kFloor, {1, 1, 4, 2}, look);
    auto whole = std::make_unique<Surface24>();
    SurfaceCreate(*whole, kViewWidth, kViewHeight);
    DrawMapView(*whole, scaled.Pictures(), *grid_, map_, at, kFloor, look);
    const PixelRows a = SurfacePixelRows(view_), b = SurfacePixelRows(*whole);
    for (int y = 0; y < kViewHeight; ++y) {
        ASSERT_TRUE(std::equal(a.Row(y), a.Row(y) + kViewWidth * 3, b.Row(y))) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, DrawMapRedrawTest,
                         ::testing::Values(RedrawCase{12, false}, RedrawCase{6, true},
                                           RedrawCase{3, false}, RedrawCase{3, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.cellPixels) + "Pixels" +
                                    (info.param.gridLines ? "Grid" : "");
                         });

// Grid lines run along the top and left of every cell from 6 pixels a cell
// up, in the floor marker's grey, and not at all on cells smaller than that.
TEST_F(DrawMapTest, GridLinesShowFromSixPixelsACell) {
    grid_->at(3, 3) = 25;
    for (const int size : {25, 12, 6, 3}) {
        ScaledMapPictures scaled(pictures_.View(), size);
        const MapView at{0, 0, size};
        DrawMapView(view_, scaled.Pictures(), *grid_, map_, at, kFloor, MapLook{true});
        const Pixel24 line = FloorMarkerDots(kFloorPixel);
        const bool shown = size >= 6;
        const int cell = 3 * size;
        EXPECT_EQ(At(cell, cell + size / 2) == line, shown) << size << " pixels, over a wall";
        EXPECT_EQ(At(size + size / 2, 0) == line, shown) << size << " pixels, over empty cells";
        EXPECT_EQ(At(size + size / 2, size / 2 + 1), kFloorPixel) << size << " pixels, inside";
        DrawMapView(view_, scaled.Pictures(), *grid_, map_, at, kFloor);
        EXPECT_NE(At(size + size / 2, 0), line) << size << " pixels, lines off";
    }
}

// Over a dark and a light level colour, a wall of the floor's own colour is
// pushed far enough from it at 3 pixels a cell to be seen; at 6 and more the
// wall's picture shows as it is.
TEST(WallContrastTest, WallsStandApartFromTheFloorOnSmallCells) {
    for (const Pixel24 floor : {Pixel24{0x20, 0x30, 0x40}, Pixel24{0xE0, 0xD0, 0xC0},
                                Pixel24{0, 0, 0}, Pixel24{0xFF, 0xFF, 0xFF}}) {
        for (const Pixel24 wall : {floor, Pixel24{0x10, 0x40, 0x70}, Pixel24{0x80, 0x80, 0x80}}) {
            const Pixel24 shown = ContrastingWallPixel(wall, floor);
            EXPECT_GE(std::abs(Brightness(shown) - Brightness(floor)), kWallContrast);
            if (std::abs(Brightness(wall) - Brightness(floor)) >= kWallContrast) {
                EXPECT_EQ(shown, wall) << "a wall that stands apart already keeps its colour";
            }
        }
    }
}

// The entrance and the exit are 5-pixel symbols on 3-pixel cells, centred on
// their cells and reaching into the cells around; the two differ in shape.
TEST_F(DrawMapTest, MarkersAreFivePixelSymbolsOnSmallCells) {
    map_.EntranceX = 10;
    map_.EntranceY = 10;
    map_.ExitX = 20;
    map_.ExitY = 10;
    ScaledMapPictures scaled(pictures_.View(), 3);
    DrawMapView(view_, scaled.Pictures(), *grid_, map_, {0, 0, 3}, kFloor);
    for (const auto& [cellX, exit] : {std::pair{10, false}, std::pair{20, true}}) {
        const int left = cellX * 3 - 1, top = 10 * 3 - 1;
        EXPECT_EQ(At(left, top), (Pixel24{0, 0, 0})) << "outlined from the cell before";
        EXPECT_EQ(At(left + 4, top + 4), (Pixel24{0, 0, 0})) << "to the cell after";
        EXPECT_EQ(At(left - 1, top), kFloorPixel);
        EXPECT_EQ(At(left + 5, top + 4), kFloorPixel);
        EXPECT_NE(At(left + 1, top + 1), kFloorPixel);
        EXPECT_EQ(At(left + 2, top + 2) == (Pixel24{kWhite, kWhite, kWhite}), exit);
    }
}

// The way shows as a square in the middle of each of its cells, a third of a
// cell wide, over walls too, and under the markers.
TEST_F(DrawMapTest, APathMarksTheMiddleOfItsCells) {
    const std::vector<CellPoint> path = {{1, 1}, {2, 1}, {2, 2}};
    grid_->at(2, 1) = 25;
    const Pixel24 way{0x00, 0xE0, 0xFF};
    for (const int size : {25, 6, 3}) {
        ScaledMapPictures scaled(pictures_.View(), size);
        MapLook look;
        look.Path = &path;
        DrawMapView(view_, scaled.Pictures(), *grid_, map_, {0, 0, size}, kFloor, look);
        const int middle = size / 2;
        for (const CellPoint& cell : path) {
            EXPECT_EQ(At(cell.X * size + middle, cell.Y * size + middle), way) << size;
        }
        EXPECT_NE(At(2 * size, size), way) << size << " pixels: the cell's corner is left";
        EXPECT_NE(At(3 * size + middle, 3 * size + middle), way) << "a cell off the way";
    }
}

TEST_F(DrawMapTest, RedrawingSomeCellsLeavesTheRestAlone) {
    FillSurface(view_, 0x00FFFFFF);
    grid_->at(2, 2) = 25;
    DrawMapCells(view_, pictures_.View(), *grid_, map_, {}, kFloor, CellRect::Cell(2, 2));
    EXPECT_EQ(At(50, 50), Tagged(kTileId + 1, 0, 0));
    EXPECT_EQ(At(49, 50), (Pixel24{kWhite, kWhite, kWhite}));
    EXPECT_EQ(At(75, 75), (Pixel24{kWhite, kWhite, kWhite}));
}

TEST(ScaledMapPicturesTest, ShrinksEveryPictureByWholeCells) {
    TestPictures full;
    for (int size : kMapZoomSteps) {
        ScaledMapPictures scaled(full.View(), size);
        const MapPictures pictures = scaled.Pictures();
        EXPECT_EQ(pictures.Tileset->Width, 23 * size);
        EXPECT_EQ(pictures.Keys->Width, 9 * size);
        EXPECT_EQ(pictures.Items->Height, 2 * size);
        EXPECT_EQ(pictures.Special->Width, 2 * size);
        // Each cell of the shrunk strip comes from the same cell of the full one.
        const int first = (25 / 2) / size; // under the middle of the cell's first pixel
        EXPECT_EQ(PixelOf(*pictures.Tileset, 5 * size, 0), Tagged(kTileId + 5, first, first));
        EXPECT_EQ(PixelOf(*pictures.Tileset, 6 * size - 1, 0).Red, kTileId + 5);
    }
}

} // namespace
} // namespace corvennel
