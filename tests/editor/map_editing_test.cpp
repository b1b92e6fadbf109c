/*
 * Checks how a mouse event on the map becomes a change to the maze. The pointer's view pixel and
 * the scroll offset give a cell, the buttons and modifier give an action, and the document applies
 * that action to the cell. Finding the cell does not limit it to the grid; EditCell refuses cells
 * outside and reports that by its result. The same rounding picks a tile from the tile strip.
 */
#include "editor/map_editing.h"

#include "editor/maze_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace corvennel {
namespace {

struct RoundingCase {
    double pixel;
    int offset;
    std::int64_t cell;
};

// The cell is (pixel + offset - 12.5) / 25, rounded with halves to even. For pixel 617 at offset
// 4382 that is 4986.5 / 25 = 199.46, so cell 199. Results off the grid, such as -2 and 203, come
// back as they are.
TEST(CellUnderPointerTest, PicksTheCellShownUnderThePointer) {
    const RoundingCase cases[] = {
        {0, 0, 0},        {12, 0, 0},     {24, 0, 0}, // (24 - 12.5) / 25 = 0.46
        {25, 0, 0},       {26, 0, 1},                 // 0.5 goes to the even 0
        {50, 0, 2},       {74, 0, 2},     {75, 0, 2}, // 2.5 goes to 2
        {617, 4382, 199}, {0, 4382, 175}, {0, 80, 3},
        {19, 80, 3},      {20, 80, 4},    {-30, 0, -2}, // dragged past the left edge
        {700, 4382, 203},
    };
    for (const RoundingCase& c : cases) {
        EXPECT_EQ(CellUnderPointer(c.pixel, c.offset), c.cell) << c.pixel << " + " << c.offset;
    }
}

// The result is a cell code, 25 times the tile's number: x 549 gives 536.5 / 25 = 21.46, so tile
// 21 and code 525.
TEST(TileUnderPointerTest, RoundsToTheNearestTileHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {0, 0},   {12, 0},  {24, 0},    {25, 0},          {26, 25},
        {50, 50}, {75, 50}, {100, 100}, {425 + 124, 525}, {574, 550},
    };
    for (const auto& [x, tile] : cases) {
        EXPECT_EQ(TileUnderPointer(x), tile) << x;
    }
}

// What one mouse event does to the maze, starting from a cell of tile 25 with
// entrance (1, 1) and exit (2, 2).
struct EditCase {
    const char* name;
    struct {
        double X, Y;
    } at; // view pixels at scroll 0
    MapPointer buttons;
    // What EditCell must return: whether the cell lies on the grid, not whether anything changed.
    // It is true even when no button is down.
    bool inside;
    std::int16_t cell; // the cell (3, 4) afterwards
    std::int16_t entranceX, entranceY, exitX, exitY;
};

// The pointer over cell (3, 4) at scroll 0.
constexpr double kX = 3 * 25 + 5, kY = 4 * 25 + 5;

// The four flags of buttons are left, right, middle and modifier, in that order.
const EditCase kEditCases[] = {
    {"LeftPaints", {kX, kY}, {true, false, false, false}, true, 550, 1, 1, 2, 2},
    {"RightErases", {kX, kY}, {false, true, false, false}, true, -1, 1, 1, 2, 2},
    {"LeftWithModifierPlacesEntrance", {kX, kY}, {true, false, false, true}, true, 25, 3, 4, 2, 2},
    {"RightWithModifierPlacesExit", {kX, kY}, {false, true, false, true}, true, 25, 1, 1, 3, 4},
    {"NoButtonChangesNothing", {kX, kY}, {false, false, false, false}, true, 25, 1, 1, 2, 2},
    {"BothButtonsChangeNothing", {kX, kY}, {true, true, false, false}, true, 25, 1, 1, 2, 2},
    {"MiddleChangesNothing", {kX, kY}, {false, false, true, true}, true, 25, 1, 1, 2, 2},
    {"LeftAndMiddleChangeNothing", {kX, kY}, {true, false, true, false}, true, 25, 1, 1, 2, 2},
    {"OutsideLeftIgnored", {-40, kY}, {true, false, false, false}, false, 25, 1, 1, 2, 2},
    {"EntranceOutsideIgnored", {-40, kY}, {true, false, false, true}, false, 25, 1, 1, 2, 2},
    {"ExitOutsideIgnored", {kX, -40}, {false, true, false, true}, false, 25, 1, 1, 2, 2},
};

class MouseEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(MouseEditTest, ButtonsAndModifiersDecide) {
    auto grid = std::make_unique<LevelGrid>();
    grid->at(3, 4) = 25;
    MazeDocument doc(std::filesystem::path("."), *grid);
    // The markers get known places first, so a case that leaves them alone can be told from one
    // that moves them.
    doc.EditCell(MapAction::PlaceEntrance, {1, 1}, 0);
    doc.EditCell(MapAction::PlaceExit, {2, 2}, 0);
    const EditCase& c = GetParam();
    const CellPoint cell = CellUnder(MapView{}, c.at.X, c.at.Y);
    // Tile 550 is passed for every action, but only painting may write it; placing a marker must
    // leave the cell's 25.
    EXPECT_EQ(doc.EditCell(ActionOf(c.buttons), cell, 550), c.inside);
    EXPECT_EQ(doc.Grid().at(3, 4), c.cell);
    const LevelFields& fields = doc.Fields();
    EXPECT_EQ(std::tuple(fields.EntranceX, fields.EntranceY, fields.ExitX, fields.ExitY),
              std::tuple(c.entranceX, c.entranceY, c.exitX, c.exitY));
    *grid = doc.Grid();
    // The edited cell was checked above; clearing it lets the loop compare the whole grid with 0,
    // the code a new grid holds.
    grid->at(3, 4) = 0;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            ASSERT_EQ(grid->at(x, y), 0) << "only the cell under the pointer changes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseEditTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MouseEditTest, ScrolledViewEditsTheCellShownThere) {
    MazeDocument doc(std::filesystem::path("."));
    const MapView scrolled{4382, 4630, kMapCellPixels};
    EXPECT_TRUE(doc.EditCell(MapAction::Paint, CellUnder(scrolled, 617, 369), 75));
    EXPECT_EQ(doc.Grid().at(199, 199), 75);
    // Dragged past the right and bottom edges the last column and row are reached.
    EXPECT_TRUE(doc.EditCell(MapAction::Paint, CellUnder(scrolled, 640, 390), 100));
    EXPECT_EQ(doc.Grid().at(200, 200), 100);
    // Column (660 + 4382 - 12.5) / 25 = 201.18 rounds to 201, one past the last. Row 200 is still
    // on the grid, so the column alone makes the edit fail.
    EXPECT_FALSE(doc.EditCell(MapAction::Paint, CellUnder(scrolled, 660, 390), 100));
}

} // namespace
} // namespace corvennel
