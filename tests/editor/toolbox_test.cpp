// The toolbox between the map view's mouse events and the tools: which tool
// gets a press, the entrance and exit placed whatever the tool, painting that
// goes on while a button is held; and the clipboard beside the maze.

#include "editor/toolbox.h"

#include "editor/clipboard.h"
#include "level/cell_codes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvennel {
namespace {

class ToolboxTest : public ::testing::Test {
  protected:
    // One press-to-release from `from` to `to` with `action`'s buttons.
    void Drag(CellPoint from, CellPoint to, MapAction action, std::int16_t tile = 25) {
        tools.Press(doc, from, action, tile);
        tools.Move(doc, to, action, tile);
        tools.Release(doc, to, false);
    }
    int UndoAll() {
        int steps = 0;
        for (; doc.CanUndo(); ++steps) {
            doc.Undo();
        }
        return steps;
    }

    MazeDocument doc{std::filesystem::path(".")};
    Toolbox tools;
};

// What a drag from (2, 2) to (4, 3) with the left button does under each tool.
struct ToolCase {
    const char* name;
    ToolKind tool;
    std::int16_t at22, at33, at43; // codes afterwards
};

const ToolCase kToolCases[] = {
    {"BrushPaintsTheCellsPassedOver", ToolKind::Brush, 25, 25, 25},
    {"RectangleFillsBetweenTheCorners", ToolKind::Rectangle, 25, 25, 25},
    {"FillFillsAtThePress", ToolKind::Fill, 25, 25, 25},
    {"SelectPaintsNothing", ToolKind::Select, kEmptyCell, kEmptyCell, kEmptyCell},
    // Two rows high, the rectangle is all edge.
    {"HollowRectangleFillsTheEdge", ToolKind::HollowRectangle, 25, 25, 25},
};

class ToolboxToolTest : public ToolboxTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolboxToolTest, APressGoesToTheChosenToolAndIsOneStep) {
    const ToolCase& c = GetParam();
    tools.Choose(c.tool);
    EXPECT_EQ(tools.Chosen(), c.tool);
    Drag({2, 2}, {4, 3}, MapAction::Paint);
    EXPECT_EQ(doc.Grid().at(2, 2), c.at22);
    EXPECT_EQ(doc.Grid().at(3, 3), c.at33);
    EXPECT_EQ(doc.Grid().at(4, 3), c.at43);
    EXPECT_EQ(UndoAll(), c.at22 == kEmptyCell ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolboxToolTest, ::testing::ValuesIn(kToolCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A hollow rectangle paints its edge and leaves what lies within, also where
// the edge runs past the grid; the right button erases the edge; each is one step.
TEST_F(ToolboxTest, AHollowRectangleChangesOnlyItsEdge) {
    tools.Choose(ToolKind::HollowRectangle);
    doc.FillRectangle({3, 3, 5, 5}, 50);
    Drag({2, 2}, {6, 6}, MapAction::Paint);
    EXPECT_EQ(doc.Grid().at(2, 2), 25);
    EXPECT_EQ(doc.Grid().at(6, 4), 25);
    EXPECT_EQ(doc.Grid().at(4, 6), 25);
    EXPECT_EQ(doc.Grid().at(4, 4), 50) << "the inside is left as it was";
    EXPECT_EQ(doc.Grid().at(3, 3), 50);
    Drag({2, 2}, {6, 6}, MapAction::Erase);
    EXPECT_EQ(doc.Grid().at(6, 6), kEmptyCell);
    EXPECT_EQ(doc.Grid().at(4, 4), 50);
    Drag({-3, 199}, {1, 203}, MapAction::Paint);
    EXPECT_EQ(doc.Grid().at(1, 200), 25);
    EXPECT_EQ(doc.Grid().at(0, 199), 25);
    EXPECT_EQ(doc.Grid().at(0, 200), kEmptyCell) << "the edge lies past the grid there";
    EXPECT_EQ(UndoAll(), 4);
    EXPECT_EQ(doc.Grid().at(4, 4), kEmptyCell);
}

TEST_F(ToolboxTest, TheEntranceAndTheExitArePlacedWhateverTheTool) {
    for (ToolKind tool : {ToolKind::Rectangle, ToolKind::Fill, ToolKind::Select}) {
        tools.Choose(tool);
        Drag({6, 7}, {6, 7}, MapAction::PlaceEntrance);
        Drag({8, 9}, {8, 9}, MapAction::PlaceExit);
        EXPECT_EQ(doc.Fields().EntranceX, 6);
        EXPECT_EQ(doc.Fields().ExitY, 9);
        EXPECT_TRUE(doc.HasExit());
        EXPECT_EQ(tools.Outline(), std::nullopt) << "the chosen tool saw none of it";
        EXPECT_EQ(UndoAll(), 2);
    }
}

TEST_F(ToolboxTest, TheRectangleIsOutlinedWhileItIsDragged) {
    tools.Choose(ToolKind::Rectangle);
    tools.Press(doc, {5, 5}, MapAction::Paint, 25);
    tools.Move(doc, {2, 7}, MapAction::Paint, 25);
    EXPECT_EQ(tools.Outline(), (CellRect{2, 5, 5, 7}));
    tools.Release(doc, {2, 7}, false);
    EXPECT_EQ(tools.Outline(), std::nullopt);
}

TEST_F(ToolboxTest, ThePaintingGoesOnWhileAnotherButtonIsHeld) {
    tools.Press(doc, {1, 1}, MapAction::Paint, 25);
    tools.Move(doc, {3, 1}, MapAction::Paint, 25);
    tools.Release(doc, {3, 1}, true); // the right button still held
    tools.Move(doc, {3, 1}, MapAction::Erase, 25);
    tools.Move(doc, {3, 3}, MapAction::Erase, 25);
    tools.Release(doc, {3, 3}, false);
    EXPECT_EQ(doc.Grid().at(1, 1), 25);
    EXPECT_EQ(doc.Grid().at(2, 1), 25);
    EXPECT_EQ(doc.Grid().at(3, 1), kEmptyCell);
    EXPECT_EQ(doc.Grid().at(3, 2), kEmptyCell);
    EXPECT_EQ(UndoAll(), 2) << "a stroke for each button";
}

TEST_F(ToolboxTest, ButtonsHeldWithoutAPressPaintWithTheBrushOnly) {
    // The press went to another box; the buttons are held as the pointer
    // comes over the map.
    tools.Move(doc, {1, 1}, MapAction::Paint, 25);
    tools.Move(doc, {2, 1}, MapAction::Paint, 25);
    EXPECT_EQ(doc.Grid().at(1, 1), 25);
    EXPECT_EQ(UndoAll(), 2) << "each event a step of its own";

    tools.Choose(ToolKind::Rectangle);
    tools.Move(doc, {1, 1}, MapAction::Paint, 25);
    tools.Move(doc, {4, 4}, MapAction::PlaceExit, 25);
    EXPECT_EQ(doc.Grid().at(1, 1), kEmptyCell);
    EXPECT_EQ(doc.Fields().ExitX, 4) << "the markers are placed whatever the tool";
}

TEST_F(ToolboxTest, TheClipboardCopiesCutsAndPastesTheSelection) {
    doc.FillRectangle({1, 1, 2, 2}, 25);
    Clipboard clipboard;
    clipboard.Paste(doc, CellPoint{9, 9}, std::nullopt);
    EXPECT_EQ(doc.Grid().at(9, 9), kEmptyCell) << "nothing to paste yet";
    clipboard.Copy(doc, std::nullopt);
    EXPECT_TRUE(clipboard.IsEmpty()) << "no selection, nothing taken";

    tools.Choose(ToolKind::Select);
    Drag({1, 1}, {2, 2}, MapAction::Paint);
    clipboard.Cut(doc, tools.Selection());
    EXPECT_EQ(doc.Grid().at(2, 2), kEmptyCell);
    // At the pointer when there is one, else at the selection, else at (0, 0).
    clipboard.Paste(doc, CellPoint{10, 10}, tools.Selection());
    clipboard.Paste(doc, std::nullopt, CellRect{20, 30, 20, 30});
    clipboard.Paste(doc, std::nullopt, std::nullopt);
    for (const CellPoint at : {CellPoint{11, 11}, {21, 31}, {1, 1}}) {
        EXPECT_EQ(doc.Grid().at(at.X, at.Y), 25) << at.X << ", " << at.Y;
    }
    EXPECT_EQ(UndoAll(), 1 + 1 + 3) << "the fill, the cut, each paste";
}

} // namespace
} // namespace corvennel
