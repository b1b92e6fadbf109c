// The map view's tools through the maze document: line strokes, rectangles,
// bucket fills, copy, cut, delete and paste, each one step of the history,
// and a fresh maze, a shipped level taken back, the tools' own objects.

#include "editor/cell_line.h"
#include "editor/map_tool.h"
#include "editor/maze_document.h"
#include "editor/starter_room.h"
#include "level/cell_codes.h"
#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

namespace corvennel {
namespace {

using testing::LevelFromPicture;
using testing::TempDir;

// The cells of the grid that hold `code`, sorted.
std::set<std::pair<int, int>> CellsHolding(const LevelGrid& grid, std::int16_t code) {
    std::set<std::pair<int, int>> cells;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (grid.at(x, y) == code) {
                cells.emplace(x, y);
            }
        }
    }
    return cells;
}

// Both corners belong to the rectangle, so {2, 3, 6, 5} gives 5 x 4 minus nothing skipped in X and
// Y 3 to 5, that is 5 x 3 = 15 cells. A rectangle with Left past Right gives the empty set.
std::set<std::pair<int, int>> CellsOf(const CellRect& rect) {
    std::set<std::pair<int, int>> cells;
    for (int x = rect.Left; x <= rect.Right; ++x) {
        for (int y = rect.Top; y <= rect.Bottom; ++y) {
            cells.emplace(x, y);
        }
    }
    return cells;
}

struct LineCase {
    const char* name;
    CellPoint from, to;
};

// The cases cover a single cell, both directions along a row, a column, an exact diagonal and two
// uneven slopes. Shallow has both ends outside the grid, since the line itself is not cut to the
// grid; that is left to whoever paints it.
const LineCase kLineCases[] = {
    {"OneCell", {4, 4}, {4, 4}},    {"Across", {1, 1}, {12, 1}},  {"Back", {12, 3}, {1, 3}},
    {"Down", {5, 0}, {5, 9}},       {"Diagonal", {0, 0}, {6, 6}}, {"Steep", {10, 2}, {7, 20}},
    {"Shallow", {-3, 5}, {30, -2}},
};

class CellsOnLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CellsOnLineTest, StepsOneCellAlongOrAcrossFromEndToEnd) {
    const LineCase& c = GetParam();
    const std::vector<CellPoint> cells = CellsOnLine(c.from, c.to);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), c.from);
    EXPECT_EQ(cells.back(), c.to);
    // A path made of sideways and up-or-down steps needs one cell per step plus the first. Steep
    // goes 3 cells back and 18 down, so it must have 3 + 18 + 1 = 22 cells; a diagonal step would
    // make it shorter and a repeated cell longer.
    EXPECT_EQ(cells.size(),
              std::size_t(std::abs(c.to.X - c.from.X) + std::abs(c.to.Y - c.from.Y) + 1))
        << "no cell twice, no diagonal step";
    // The length is 0 for OneCell, which has no direction to measure from, so the distance check
    // below is skipped instead of dividing by zero.
    const double length = std::hypot(c.to.X - c.from.X, c.to.Y - c.from.Y);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(std::abs(cells[i].X - cells[i - 1].X) + std::abs(cells[i].Y - cells[i - 1].Y),
                      1);
        }
        // Every cell lies within a cell of the true line.
        if (length > 0) {
            // The cross product of the line's direction and the offset to the cell, divided by the
            // line's length, is the cell's distance from the line. On Diagonal the cell (1, 0)
            // gives 6 / 8.49, about 0.71.
            const double across = std::abs((c.to.X - c.from.X) * (c.from.Y - cells[i].Y) -
                                           (c.from.X - cells[i].X) * (c.to.Y - c.from.Y)) /
                                  length;
            EXPECT_LE(across, 1.0) << cells[i].X << ", " << cells[i].Y;
        }
    }
}

// The case's name becomes the last part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, CellsOnLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MapToolsTest : public ::testing::Test {
  protected:
    // Records the rectangle of each change notice in order, so that `changed.back()` is what the
    // latest edit reported. It is empty until something changes.
    MapToolsTest() {
        doc.SetOnChanged([this](const CellRect& cells) { changed.push_back(cells); });
    }
    void Undo() { doc.Undo(); }

    // Must stay above `doc`, which is built from its path. Members are destroyed in reverse order,
    // so the folder also outlives the document.
    TempDir dir;
    MazeDocument doc{dir.path()};
    std::vector<CellRect> changed;
};

TEST_F(MapToolsTest, AFreshMazeIsEmpty) {
    EXPECT_EQ(CellsHolding(doc.Grid(), kEmptyCell).size(), std::size_t(kGridSize * kGridSize));
    EXPECT_FALSE(doc.HasLevelFile());
}

// Within a stroke, an event continues from the cell of the one before it. The expected shape is an
// L of 12 + 4 cells that share the corner (12, 1), so 15 in all.
TEST_F(MapToolsTest, AStrokeBetweenTwoDistantMousePointsPaintsEveryCellBetween) {
    doc.BeginStroke();
    doc.EditCell(MapAction::Paint, {1, 1}, 25);
    doc.EditCell(MapAction::Paint, {12, 1}, 25); // one motion event twelve cells on
    doc.EditCell(MapAction::Paint, {12, 4}, 25);
    doc.EndStroke();
    auto expected = CellsOf({1, 1, 12, 1});
    expected.merge(CellsOf({12, 1, 12, 4}));
    EXPECT_EQ(CellsHolding(doc.Grid(), 25), expected);
    // The last line starts at (12, 1), but that cell already held 25, so the notice begins one row
    // lower.
    EXPECT_EQ(changed.back(), (CellRect{12, 2, 12, 4})) << "each event names its own cells";
    Undo();
    EXPECT_TRUE(CellsHolding(doc.Grid(), 25).empty()) << "one step";
}

TEST_F(MapToolsTest, AStrokeThatLeavesTheGridPaintsUpToItsEdge) {
    doc.BeginStroke();
    doc.EditCell(MapAction::Erase, {2, 2}, 25); // nothing to erase yet
    // The refused cell still counts as the start of the next line. Without that, the paint at (3,
    // 2) would have nothing to join to and cells 0 to 2 would stay empty.
    EXPECT_FALSE(doc.EditCell(MapAction::Paint, {-4, 2}, 25)) << "outside the grid";
    doc.EditCell(MapAction::Paint, {3, 2}, 25);
    doc.EndStroke();
    // The brush changed from erasing to painting: the line starts at (-4, 2).
    EXPECT_EQ(CellsHolding(doc.Grid(), 25), CellsOf({0, 2, 3, 2}));
}

// Ending a stroke forgets its last cell. If it were kept, the press at (9, 1) would also fill the
// seven cells between the two points.
TEST_F(MapToolsTest, EachStrokeStartsAfresh) {
    doc.BeginStroke();
    doc.EditCell(MapAction::Paint, {1, 1}, 25);
    doc.EndStroke();
    doc.BeginStroke();
    doc.EditCell(MapAction::Paint, {9, 1}, 25);
    doc.EndStroke();
    EXPECT_EQ(CellsHolding(doc.Grid(), 25), (std::set<std::pair<int, int>>{{1, 1}, {9, 1}}));
}

// The four pairs are the two diagonals of one rectangle in both directions; Spanning has to sort X
// and Y separately to get Left 2, Top 3, Right 6, Bottom 5 from each. The undo at the end of a
// round leaves an empty grid and history for the next.
TEST_F(MapToolsTest, ARectangleFillsTheSameCellsWhicheverCornersItIsGiven) {
    const std::pair<CellPoint, CellPoint> corners[] = {
        {{2, 3}, {6, 5}}, {{6, 5}, {2, 3}}, {{2, 5}, {6, 3}}, {{6, 3}, {2, 5}}};
    for (const auto& [a, b] : corners) {
        doc.FillRectangle(CellRect::Spanning(a, b), 50);
        EXPECT_EQ(CellsHolding(doc.Grid(), 50), CellsOf({2, 3, 6, 5}));
        EXPECT_EQ(changed.back(), (CellRect{2, 3, 6, 5}));
        Undo();
        EXPECT_TRUE(CellsHolding(doc.Grid(), 50).empty()) << "one step";
        EXPECT_FALSE(doc.CanUndo());
    }
}

// The last column and row are 200, so the first rectangle is cut to 3 x 2 = 6 cells. The second is
// left with no cell and must add no step, or the single undo would take back that step and leave
// the six cells standing.
TEST_F(MapToolsTest, ARectanglePastTheGridsEdgeFillsOnlyTheGrid) {
    doc.FillRectangle(CellRect::Spanning({198, 199}, {230, 250}), 75);
    EXPECT_EQ(CellsHolding(doc.Grid(), 75), CellsOf({198, 199, 200, 200}));
    doc.FillRectangle(CellRect::Spanning({-5, -5}, {-1, -1}), 75);
    EXPECT_EQ(CellsHolding(doc.Grid(), 75).size(), std::size_t{6});
    Undo();
    EXPECT_TRUE(CellsHolding(doc.Grid(), 75).empty()) << "the rectangle outside was no step";
}

// Tile code 0 differs from the empty cell, so this fill is a real change. It spreads over the
// largest region there can be, 201 x 201 = 40401 cells.
TEST_F(MapToolsTest, AFillOfTheEmptyGridFillsEveryCell) {
    doc.FillConnected({100, 100}, 0);
    EXPECT_EQ(CellsHolding(doc.Grid(), 0).size(), std::size_t(kGridSize * kGridSize));
    EXPECT_EQ(changed.back(), CellRect::WholeGrid());
    Undo();
    EXPECT_EQ(CellsHolding(doc.Grid(), kEmptyCell).size(), std::size_t(kGridSize * kGridSize));
}

// Fills in a room walled with tile 25 in the grid's top-left corner, cells
// (0, 0) to (4, 3), with a wall of another tile splitting off (3, 1) to (3, 2).
struct FillCase {
    const char* name;
    CellPoint at;
    std::int16_t code;
    std::size_t filled; // cells that hold `code` afterwards
};

// The room takes 5 x 4 = 20 cells: a ring of 14, two cells of the other tile and 4 empty ones
// inside. A fill from outside therefore gets the grid less 20. The case with the same code counts
// the cells that were empty beforehand, the grid less 14 + 2.
const FillCase kFillCases[] = {
    {"InsideTheWalls", {1, 1}, 100, 4}, // (1, 1) to (2, 2)
    {"ReachesTheGridsEdge", {10, 10}, 100, 201 * 201 - 20},
    {"TheWallsThemselves", {0, 0}, 100, 14}, // the ring but not the other tile
    {"SameCodeChangesNothing", {1, 1}, kEmptyCell, 201 * 201 - 16},
    {"OutsideTheGridChangesNothing", {-1, 0}, 100, 0},
};

// The fixture already derives from the test base class, so the parameter comes in through the
// interface alone; TestWithParam would bring in that base a second time.
class FillTest : public MapToolsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillsTheLikeCellsJoinedToTheClickedOne) {
    LevelData room = LevelFromPicture({
        "#####",
        "#..*#",
        "#..*#",
        "#####",
    });
    // These two cells get tile 50 whatever the picture gave them, which leaves (1, 1) to (2, 2) as
    // the empty part of the room.
    room.grid.at(3, 1) = room.grid.at(3, 2) = 50;
    // The room goes through a file because loading starts a new history; CanUndo below then speaks
    // for the fill alone.
    ASSERT_TRUE(WriteLevelFile(dir.path() / "Maze2.lvgrd", room));
    ASSERT_TRUE(doc.Load(2));
    const FillCase& c = GetParam();
    // No step is expected where the clicked cell already holds the code or lies outside the grid.
    // Testing X is enough, as the one case outside has X = -1.
    const bool changes = c.code != kEmptyCell && c.at.X >= 0;
    doc.FillConnected(c.at, c.code);
    EXPECT_EQ(CellsHolding(doc.Grid(), c.code).size(), c.filled);
    EXPECT_EQ(doc.CanUndo(), changes) << "one step, or none";
    EXPECT_EQ(doc.Grid().at(3, 1), 50);
}

INSTANTIATE_TEST_SUITE_P(Fills, FillTest, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The block is 3 x 2 with tile 50 in the middle of its top row, so a pasted cell shows which part
// of the block it came from.
TEST_F(MapToolsTest, CopyThenPastePartlyOutsideTheGridDropsWhatFallsOutside) {
    doc.FillRectangle({10, 10, 12, 11}, 25);
    doc.FillRectangle(CellRect::Cell(11, 10), 50);
    const CellBlock block = doc.CopyCells({10, 10, 12, 11});
    ASSERT_EQ(block.Width, 3);
    ASSERT_EQ(block.Height, 2);
    EXPECT_EQ(block.at(1, 0), 50);
    EXPECT_EQ(block.at(2, 1), 25);

    // The point given is where the block's top left cell lands. Here only its cells (0, 0) and (1,
    // 0) fit; column 2 would fall on X = 201 and row 1 on Y = 201.
    doc.PasteCells(block, {199, 200});
    EXPECT_EQ(doc.Grid().at(199, 200), 25);
    EXPECT_EQ(doc.Grid().at(200, 200), 50);
    EXPECT_EQ(changed.back(), (CellRect{199, 200, 200, 200}));
    // Five cells of the original block hold 25, the sixth being 50, and one more was pasted.
    EXPECT_EQ(CellsHolding(doc.Grid(), 25).size(), std::size_t{5 + 1});
    Undo();
    EXPECT_EQ(doc.Grid().at(199, 200), kEmptyCell);
    EXPECT_EQ(doc.Grid().at(200, 200), kEmptyCell);
    doc.PasteCells(block, {-2, -1});
    EXPECT_EQ(doc.Grid().at(0, 0), 25) << "the block's cell (2, 1)";
    EXPECT_EQ(CellsHolding(doc.Grid(), 25).size(), std::size_t{5 + 1});
}

// The cut overlaps the 3 x 3 square in the four cells (4, 4) to (5, 5), which leaves 9 - 4 = 5.
// The copied block is independent of the history, so it can still be pasted after the undo.
TEST_F(MapToolsTest, CutThenUndoGivesTheCellsBack) {
    doc.FillRectangle({3, 3, 5, 5}, 25);
    // A cut is a copy and a delete of the same cells; only the delete is a step.
    const CellBlock cut = doc.CopyCells({4, 4, 7, 6});
    doc.EmptyCells({4, 4, 7, 6});
    EXPECT_EQ(CellsHolding(doc.Grid(), 25).size(), std::size_t{5});
    Undo();
    EXPECT_EQ(CellsHolding(doc.Grid(), 25), CellsOf({3, 3, 5, 5}));
    doc.PasteCells(cut, {20, 20});
    EXPECT_EQ(CellsHolding(doc.Grid(), 25).size(), std::size_t{9 + 4});
    EXPECT_EQ(doc.Grid().at(22, 20), kEmptyCell) << "the cut's empty cells are pasted too";
}

TEST_F(MapToolsTest, NewStartsAPlayableRoomWithANewHistoryAndNoNumber) {
    // Loads and edits a level first, so that New has a number, cells and a step of history to
    // discard.
    ASSERT_TRUE(WriteLevelFile(dir.path() / "Maze4.lvgrd", LevelFromPicture({"#E.X#"}, 0x123)));
    ASSERT_TRUE(doc.Load(4));
    doc.FillRectangle({20, 20, 23, 23}, 25);
    doc.New();
    const CellRect& room = kStarterRoom;
    // The walls are the room's outline. Adding two widths and two heights counts the four corners
    // twice, hence the 4 taken off.
    const std::size_t edge = std::size_t(2 * room.Width() + 2 * room.Height() - 4);
    EXPECT_EQ(CellsHolding(doc.Grid(), kStarterWallTile).size(), edge);
    EXPECT_EQ(CellsHolding(doc.Grid(), kEmptyCell).size(),
              std::size_t(kGridSize * kGridSize) - edge);
    for (const CellPoint corner : {CellPoint{room.Left, room.Top}, {room.Right, room.Bottom}}) {
        EXPECT_EQ(doc.Grid().at(corner.X, corner.Y), kStarterWallTile);
    }
    EXPECT_TRUE(doc.HasExit());
    EXPECT_TRUE(doc.IsExitReachable());
    EXPECT_FALSE(doc.TestPlayRefusal());
    EXPECT_EQ(doc.Fields().EntranceX, kStarterEntrance.X);
    EXPECT_EQ(doc.Fields().ExitY, kStarterExit.Y);
    EXPECT_EQ(doc.Fields().lgMazeColor, kStarterColour);
    EXPECT_FALSE(doc.HasLevelFile());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Caption(), "Maze Editor [New Maze]");
    EXPECT_EQ(changed.back(), CellRect::WholeGrid());
}

TEST(RevertToShippedLevelTest, RemovesThePlayersCopyAndLoadsTheShippedLevel) {
    TempDir dir;
    const auto shipped = dir.path() / "shipped";
    const auto own = dir.path() / "own";
    std::filesystem::create_directories(shipped);
    std::filesystem::create_directories(own);
    ASSERT_TRUE(WriteLevelFile(shipped / "maze3.lvgrd", LevelFromPicture({"E.X"}, 0x111)));
    // The player's folder comes first in the search order and is also where saves go, so a copy
    // saved there hides the shipped level of the same number.
    MazeDocument doc(LevelFolders({own, shipped}, own, true));
    ASSERT_TRUE(doc.Load(3));
    EXPECT_FALSE(doc.ShadowsShippedLevel()) << "no copy of the player's yet";
    // With no copy to remove there is nothing to revert, which the result reports as false.
    EXPECT_FALSE(doc.RevertToShippedLevel());
    doc.ChangeColour(0x222);
    ASSERT_TRUE(doc.Save(3));
    ASSERT_TRUE(std::filesystem::exists(own / "Maze3.lvgrd"));
    EXPECT_TRUE(doc.ShadowsShippedLevel());

    // This colour is not saved, so the revert has to drop the edit in memory as well as the file;
    // the colour must come back as the shipped 0x111, not 0x222.
    doc.ChangeColour(0x333);
    EXPECT_TRUE(doc.RevertToShippedLevel());
    EXPECT_FALSE(std::filesystem::exists(own / "Maze3.lvgrd"));
    EXPECT_EQ(doc.Fields().lgMazeColor, 0x111);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.ShadowsShippedLevel());
    // A level only the player has is no shadow.
    ASSERT_TRUE(doc.Save(8));
    EXPECT_FALSE(doc.ShadowsShippedLevel());
}

TEST_F(MapToolsTest, ToolsTurnAPressDragAndReleaseIntoOneStep) {
    RectangleTool rectangle;
    rectangle.Press(doc, {5, 5}, MapAction::Paint, 25);
    rectangle.Drag(doc, {9, 9}, MapAction::Paint, 25);
    EXPECT_EQ(rectangle.Outline(), (CellRect{5, 5, 9, 9}));
    EXPECT_TRUE(CellsHolding(doc.Grid(), 25).empty()) << "nothing is painted before the release";
    // The release cell decides the final corner, not the last drag: from (5, 5) to (2, 7) gives X
    // 2 to 5 and Y 5 to 7, though the outline last reached (9, 9).
    rectangle.Release(doc, {2, 7});
    EXPECT_EQ(CellsHolding(doc.Grid(), 25), CellsOf({2, 5, 5, 7}));
    EXPECT_EQ(rectangle.Outline(), std::nullopt);

    BrushTool brush;
    brush.Press(doc, {20, 20}, MapAction::Paint, 50);
    brush.Drag(doc, {20, 25}, MapAction::Paint, 50);
    // Changing the action in mid-stroke moves the entrance without painting a line towards (22,
    // 22), and it stays part of the same step.
    brush.Drag(doc, {22, 22}, MapAction::PlaceEntrance, 50);
    brush.Release(doc, {22, 22});
    EXPECT_EQ(CellsHolding(doc.Grid(), 50), CellsOf({20, 20, 20, 25}));
    EXPECT_EQ(doc.Fields().EntranceX, 22);

    FillTool fill;
    fill.Press(doc, {3, 6}, MapAction::None, 50);  // the middle button paints nothing
    fill.Press(doc, {3, 6}, MapAction::Erase, 50); // the right button empties the rectangle
    fill.Release(doc, {3, 6});
    EXPECT_TRUE(CellsHolding(doc.Grid(), 25).empty());

    SelectTool select;
    select.Press(doc, {198, 3}, MapAction::Paint, 25);
    select.Drag(doc, {250, 1}, MapAction::Paint, 25);
    select.Release(doc, {250, 1});
    EXPECT_EQ(select.Selection(), (CellRect{198, 1, 200, 3})) << "kept inside the grid";
    // A selection that lies wholly outside the grid has no cell left after cutting, so it clears
    // the earlier selection.
    select.Press(doc, {-3, -3}, MapAction::Erase, 25);
    select.Release(doc, {-1, -9});
    EXPECT_EQ(select.Selection(), std::nullopt);

    // Undoing to the end counts the steps. The ignored middle button and the two selections must
    // not have added to them.
    int steps = 0;
    while (doc.CanUndo()) {
        doc.Undo();
        ++steps;
    }
    EXPECT_EQ(steps, 3) << "the rectangle, the stroke and the fill";
}

} // namespace
} // namespace corvennel
