/*
 * Checks the maze document by acting on it as the editor would and comparing its cells, markers,
 * colour, caption and history with what is expected. The fixture gives a test its own temporary
 * folder and an empty document, and many tests first load a small corridor saved there as level 3.
 * Mouse events are turned into actions from their buttons and then applied to a cell, either
 * between the start and end of a stroke, which makes one step, or alone, which makes a step per
 * edit. A listener records the cells named by the change notices; it is reset after the corridor
 * loads, so tests count only their own changes.
 */
#include "editor/maze_document.h"

#include "level/cell_codes.h"
#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <tuple>

namespace corvennel {
namespace {

using testing::LevelFromPicture;
using testing::TempDir;

// A corridor from the entrance (1, 1) to the exit (5, 1), walled all round.
const std::vector<std::string> kCorridor = {
    "#######",
    "#E...X#",
    "#######",
};

// A mouse event over cell (x, y): the buttons held and the cell.
struct CellEvent {
    MapPointer Buttons;
    CellPoint Cell;
};

// No button held.
CellEvent Over(int x, int y) {
    return {{}, {x, y}};
}

// Paints the tile, or with the modifier places the entrance.
CellEvent Left(int x, int y, bool modifier = false) {
    return {{.Left = true, .Modifier = modifier}, {x, y}};
}

// Erases the cell, or with the modifier places the exit.
CellEvent Right(int x, int y, bool modifier = false) {
    return {{.Right = true, .Modifier = modifier}, {x, y}};
}

// What the event's buttons ask for, carried out on its cell.
bool Edit(MazeDocument& doc, const CellEvent& event, std::int16_t tile) {
    // The tile matters only for painting, so tests pass 0 with the other actions. The result is
    // false for a cell outside the grid.
    return doc.EditCell(ActionOf(event.Buttons), event.Cell, tile);
}

// Where the entrance and exit lie and the colour.
auto LevelValues(const MazeDocument& doc) {
    const LevelFields& map = doc.Fields();
    // The tuple holds copies, so a result stays as it was when the document changes later.
    return std::tuple(map.EntranceX, map.EntranceY, map.ExitX, map.ExitY, map.lgMazeColor);
}

class MazeDocumentTest : public ::testing::Test {
  protected:
    MazeDocumentTest() {
        doc.SetOnChanged([this](const CellRect& cells) {
            ++changes;
            changed.push_back(cells);
        });
    }

    // A failed assertion here ends only this helper, not the test that called it.
    void SaveLevel(const std::string& name, const LevelData& level) {
        ASSERT_TRUE(WriteLevelFile(dir / name, level));
    }
    // Loads the corridor as level 3, with the picture's default colour 0x00336699. Loading sends a
    // notice of its own, so the records are emptied afterwards.
    void LoadCorridor() {
        SaveLevel("Maze3.lvgrd", LevelFromPicture(kCorridor));
        ASSERT_TRUE(doc.Load(3));
        changes = 0;
        changed.clear();
    }
    void Stroke(std::initializer_list<CellEvent> events, std::int16_t tile = 50) {
        doc.BeginStroke();
        for (const CellEvent& event : events) {
            Edit(doc, event, tile);
        }
        doc.EndStroke();
    }

    TempDir dir;
    // Must be declared before `doc`, whose initializer dereferences it.
    std::unique_ptr<LevelGrid> grid = std::make_unique<LevelGrid>();
    MazeDocument doc{dir.path(), *grid};
    int changes = 0;
    std::vector<CellRect> changed; // what each change notice named
};

// A fresh maze has exit coordinates of (0, 0), yet HasExit is false: whether an exit was placed is
// known apart from where it lies.
TEST_F(MazeDocumentTest, AFreshMazeIsLevelOneWithNoExitAndNothingToUndo) {
    EXPECT_EQ(doc.LevelNumber(), 1);
    EXPECT_EQ(doc.Caption(), "Maze Editor [New Maze]");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.HasExit());
    EXPECT_FALSE(doc.IsExitReachable());
    EXPECT_EQ(doc.ExitCheckText(), "Exit cannot be reached from the entrance");
    EXPECT_EQ(doc.TestPlayRefusal(), "This maze has no exit yet. Place one with Shift + Button 2.");
}

TEST_F(MazeDocumentTest, AStrokeIsOneStepHoweverManyCellsItCovers) {
    LoadCorridor();
    // A copy is needed, as the document's own grid changes with the edits below.
    const auto before = std::make_unique<LevelGrid>(doc.Grid());
    // The repeated (3, 1) changes nothing. The right button starts a line of its own at (6, 1), so
    // it removes that wall cell without erasing back over (4, 1).
    Stroke({Left(2, 1), Left(3, 1), Left(3, 1), Left(4, 1), Right(6, 1)});
    EXPECT_EQ(doc.Grid().at(2, 1), 50);
    EXPECT_EQ(doc.Grid().at(4, 1), 50);
    EXPECT_EQ(doc.Grid().at(6, 1), kEmptyCell);

    doc.Undo();
    EXPECT_EQ(doc.Grid(), *before);
    EXPECT_FALSE(doc.CanUndo()) << "the whole stroke went in one step";
    doc.Redo();
    EXPECT_EQ(doc.Grid().at(3, 1), 50);
    EXPECT_EQ(doc.Grid().at(6, 1), kEmptyCell);
    EXPECT_FALSE(doc.CanRedo());
}

TEST_F(MazeDocumentTest, UndoGivesACellPaintedTwiceInOneStrokeItsFirstCode) {
    LoadCorridor();
    // The cell goes from empty to 75, to empty and to 75 again, and the undo has to return to what
    // it held before the press.
    Stroke({Left(2, 1), Right(2, 1), Left(2, 1)}, 75);
    EXPECT_EQ(doc.Grid().at(2, 1), 75);
    doc.Undo();
    EXPECT_EQ(doc.Grid().at(2, 1), kEmptyCell);
}

TEST_F(MazeDocumentTest, PlacingTheEntranceAndTheExitIsUndone) {
    // The entrance follows the three events and ends at (6, 4). Being one stroke, a single undo
    // takes it back to (0, 0), not to (5, 4).
    Stroke({Left(4, 4, true), Left(5, 4, true), Left(6, 4, true)});
    EXPECT_EQ(LevelValues(doc), std::tuple(6, 4, 0, 0, 0));
    Stroke({Right(9, 8, true)});
    EXPECT_EQ(LevelValues(doc), std::tuple(6, 4, 9, 8, 0));
    EXPECT_TRUE(doc.HasExit());

    doc.Undo();
    EXPECT_EQ(LevelValues(doc), std::tuple(6, 4, 0, 0, 0));
    EXPECT_FALSE(doc.HasExit()) << "the maze had no exit before it was placed";
    doc.Undo();
    EXPECT_EQ(LevelValues(doc), std::tuple(0, 0, 0, 0, 0));
    doc.Redo();
    doc.Redo();
    EXPECT_EQ(LevelValues(doc), std::tuple(6, 4, 9, 8, 0));
    EXPECT_TRUE(doc.HasExit());
}

// The coordinates stay (0, 0) here, so comparing positions would show no change. Placing the exit
// must still count as a step because the maze now has one.
TEST_F(MazeDocumentTest, AnExitPlacedOnTheCellWhereAFreshMazeKeepsItCounts) {
    Stroke({Right(0, 0, true)});
    EXPECT_TRUE(doc.HasExit());
    EXPECT_TRUE(doc.CanUndo());
}

TEST_F(MazeDocumentTest, ClearAndColourAreStepsThatLeaveTheRestAlone) {
    // Clear empties the cells but keeps both markers and the colour, and the colour step leaves
    // the cells alone, so the two undos can be checked one at a time.
    LoadCorridor();
    const auto before = std::make_unique<LevelGrid>(doc.Grid());
    doc.Clear();
    EXPECT_EQ(doc.Grid().at(0, 0), kEmptyCell);
    doc.ChangeColour(0x00FF8040);
    EXPECT_EQ(LevelValues(doc), std::tuple(1, 1, 5, 1, 0x00FF8040));

    doc.Undo();
    EXPECT_EQ(LevelValues(doc), std::tuple(1, 1, 5, 1, 0x00336699));
    EXPECT_EQ(doc.Grid().at(0, 0), kEmptyCell);
    doc.Undo();
    EXPECT_EQ(doc.Grid(), *before);
    EXPECT_FALSE(doc.CanUndo());
    doc.Redo();
    doc.Redo();
    EXPECT_EQ(doc.Grid().at(0, 0), kEmptyCell);
    EXPECT_EQ(doc.Fields().lgMazeColor, 0x00FF8040);
}

// A generated maze comes in whole: cells, markers and colour in one step that
// one undo takes back, the level number kept, the whole map redrawn.
TEST_F(MazeDocumentTest, ReplacingTheMazeIsOneStep) {
    LoadCorridor();
    const auto before = std::make_unique<LevelGrid>(doc.Grid());
    auto room = std::make_unique<LevelData>(
        LevelFromPicture({"#####", "#...#", "#E.X#", "#####"}, 0x00123456));
    doc.ReplaceWith(*room);
    EXPECT_EQ(doc.Grid(), room->grid);
    // The E and X stand in row 2 of the picture at columns 1 and 3, which gives (1, 2) and (3, 2).
    EXPECT_EQ(LevelValues(doc), std::tuple(1, 2, 3, 2, 0x00123456));
    EXPECT_EQ(doc.LevelNumber(), 3);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.IsExitReachable());
    EXPECT_EQ(changed.back(), CellRect::WholeGrid());
    doc.Undo();
    EXPECT_EQ(doc.Grid(), *before);
    EXPECT_EQ(LevelValues(doc), std::tuple(1, 1, 5, 1, 0x00336699));
    EXPECT_FALSE(doc.CanUndo());
    doc.Redo();
    EXPECT_EQ(doc.Fields().ExitX, 3);
}

TEST_F(MazeDocumentTest, EditsThatChangeNothingAreNoSteps) {
    LoadCorridor();
    doc.ChangeColour(0x00336699);
    Stroke({Left(0, 0)}, 25);          // a wall painted over the same wall
    Stroke({Over(2, 1), Right(2, 1)}); // no button, then erasing an empty cell
    Stroke({Left(1, 1, true)});        // the entrance where it lies
    doc.Clear();
    doc.Clear();
    EXPECT_EQ(changes, 1) << "only the first Clear changed anything";
    // One undo takes back the first Clear and reaches the loaded state. A step left by one of the
    // idle edits would keep CanUndo true.
    doc.Undo();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

// Without BeginStroke an edit is closed at once, so the undo takes back (3, 1) and leaves (2, 1)
// painted. The refused edit adds no step between them.
TEST_F(MazeDocumentTest, EditsOutsideAStrokeAreStepsOfTheirOwn) {
    LoadCorridor();
    EXPECT_TRUE(Edit(doc, Left(2, 1), 50));
    EXPECT_TRUE(Edit(doc, Left(3, 1), 50));
    EXPECT_FALSE(Edit(doc, Left(-1, 1), 50)) << "outside the grid";
    doc.Undo();
    EXPECT_EQ(doc.Grid().at(2, 1), 50);
    EXPECT_EQ(doc.Grid().at(3, 1), kEmptyCell);
}

TEST_F(MazeDocumentTest, UndoInTheMiddleOfAStrokeEndsItFirst) {
    LoadCorridor();
    doc.BeginStroke();
    Edit(doc, Left(2, 1), 50);
    // The open stroke already counts as something to undo and as an unsaved change, before
    // EndStroke is called.
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_TRUE(doc.IsModified());
    doc.Undo();
    EXPECT_EQ(doc.Grid().at(2, 1), kEmptyCell);
    // The undo closed the stroke, so this edit becomes a step of its own, and the EndStroke that
    // follows finds no stroke open and must add nothing.
    Edit(doc, Left(3, 1), 50); // the mouse still moves before its release
    doc.EndStroke();
    doc.Undo();
    EXPECT_EQ(doc.Grid().at(3, 1), kEmptyCell);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(MazeDocumentTest, ANewEditDropsTheUndoneSteps) {
    LoadCorridor();
    doc.ChangeColour(1);
    doc.ChangeColour(2);
    doc.Undo();
    EXPECT_TRUE(doc.CanRedo());
    doc.BeginStroke();
    Edit(doc, Left(2, 1), 50);
    // The redo steps go with the first cell painted, not at the end of the stroke. If they stayed
    // until then, a redo in between would apply to a maze that had already moved on.
    EXPECT_FALSE(doc.CanRedo()) << "the stroke under way replaces what was undone";
    doc.EndStroke();
    EXPECT_FALSE(doc.CanRedo());
    // With nothing to redo the call leaves the maze as it is, at colour 1.
    doc.Redo();
    EXPECT_EQ(doc.Fields().lgMazeColor, 1);
}

TEST_F(MazeDocumentTest, TheHistoryKeepsTheNewestThousandSteps) {
    LoadCorridor();
    // The colours differ from one to the next, so these are 1005 steps. The oldest five are
    // dropped, and undoing the other 1000 ends at colour 5 instead of the loaded colour.
    for (int colour = 1; colour <= 1005; ++colour) {
        doc.ChangeColour(colour);
    }
    int undone = 0;
    while (doc.CanUndo()) {
        doc.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(doc.Fields().lgMazeColor, 5);
    EXPECT_TRUE(doc.IsModified()) << "the loaded state fell out of the history";
}

TEST_F(MazeDocumentTest, LoadingStartsANewHistory) {
    LoadCorridor();
    doc.ChangeColour(1);
    doc.ChangeColour(2);
    // Leaves one step to undo and one to redo, so the load has both to discard.
    doc.Undo();
    LevelData other = LevelFromPicture({"E.X"}, 0x00010203);
    // The lower-case name is found as level 7 too.
    SaveLevel("maze7.lvgrd", other);
    changes = 0;
    ASSERT_TRUE(doc.Load(7));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Caption(), "Maze Editor [Level7]");
    EXPECT_EQ(*doc.Level(), other);
    EXPECT_EQ(changes, 1);
}

TEST_F(MazeDocumentTest, AFailedLoadChangesNothing) {
    LoadCorridor();
    doc.ChangeColour(1);
    Edit(doc, Left(2, 1), 50);
    // The colour stays to be undone and the painted cell to be redone, so a failed load that
    // touched either side of the history would show.
    doc.Undo();
    // The temporary stream closes at the end of the statement, so the file is on disk before Load
    // reads it. Level 4 is thus a file cut short, while level 5 has no file at all.
    std::ofstream(dir / "Maze4.lvgrd", std::ios::binary) << "25\r\n";
    const auto before = doc.Level();
    changes = 0;
    for (std::int16_t level : {4, 5}) {
        EXPECT_FALSE(doc.Load(level));
        EXPECT_EQ(*doc.Level(), *before);
        EXPECT_EQ(doc.Caption(), "Maze Editor [Level3]*");
        EXPECT_TRUE(doc.CanUndo());
        EXPECT_TRUE(doc.CanRedo());
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(MazeDocumentTest, TheCaptionMarksUnsavedChanges) {
    LoadCorridor();
    Edit(doc, Left(2, 1), 50);
    EXPECT_EQ(doc.Caption(), "Maze Editor [Level3]*");
    doc.Undo();
    EXPECT_EQ(doc.Caption(), "Maze Editor [Level3]") << "back to what was loaded";
    doc.Redo();
    // Saving keeps the history and makes the current step the unmodified one. Undo then leaves
    // that state and redo comes back to it, which the caption's star follows.
    ASSERT_TRUE(doc.Save(8));
    EXPECT_EQ(doc.Caption(), "Maze Editor [Level8]");
    EXPECT_EQ(doc.LevelNumber(), 8);
    doc.Undo();
    EXPECT_EQ(doc.Caption(), "Maze Editor [Level8]*");
    doc.Redo();
    EXPECT_FALSE(doc.IsModified());

    doc.Undo();
    // The new colour replaces the redo step that led to the saved state. The next undo lands one
    // step before that state, so the maze still counts as changed.
    doc.ChangeColour(9); // the saved state can no longer come back
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MazeDocumentTest, SavingWritesTheMazeAsItStands) {
    LoadCorridor();
    Edit(doc, Left(2, 1), 50);
    Edit(doc, Left(3, 1), 50);
    // The undone cell must not reach the file, though it could still be redone.
    doc.Undo();
    ASSERT_TRUE(doc.Save(5));
    LevelData saved;
    ASSERT_TRUE(ReadLevelFile(dir / "Maze5.lvgrd", saved));
    EXPECT_EQ(saved.grid.at(2, 1), 50);
    EXPECT_EQ(saved.grid.at(3, 1), kEmptyCell);
    EXPECT_EQ(saved, *doc.Level());
}

TEST_F(MazeDocumentTest, AFailedSaveChangesNothing) {
    // Neither folder exists, so the save has nowhere to write. The caption must stay that of a new
    // maze with its star, not take on level 2.
    MazeDocument nowhere(dir / "missing" / "folder", *grid);
    Edit(nowhere, Left(2, 1), 50);
    EXPECT_FALSE(nowhere.Save(2));
    EXPECT_EQ(nowhere.Caption(), "Maze Editor [New Maze]*");
    EXPECT_TRUE(nowhere.CanUndo());
}

TEST_F(MazeDocumentTest, SavingAsAnotherExistingLevelIsAReplacement) {
    std::ofstream(dir / "Maze1.lvgrd", std::ios::binary) << "broken\r\n";
    std::ofstream(dir / "maze2.lvgrd", std::ios::binary) << "game spelling\r\n";
    // A file that cannot be read still counts as an existing level that a save would replace.
    EXPECT_FALSE(doc.Load(1));
    EXPECT_TRUE(doc.WouldReplaceAnotherLevel(1)) << "a fresh maze came from no file";
    EXPECT_TRUE(doc.WouldReplaceAnotherLevel(2)) << "names match whatever their case";
    LoadCorridor();
    // Level 3 is the maze's own file and level 4 has none, so neither is a replacement; levels 1
    // and 2 belong to other mazes.
    const std::pair<std::int16_t, bool> cases[] = {{3, false}, {1, true}, {2, true}, {4, false}};
    for (const auto& [level, replaces] : cases) {
        EXPECT_EQ(doc.WouldReplaceAnotherLevel(level), replaces) << level;
    }
    ASSERT_TRUE(doc.Save(4));
    EXPECT_FALSE(doc.WouldReplaceAnotherLevel(4));
    EXPECT_TRUE(doc.WouldReplaceAnotherLevel(3)) << "the maze is now level 4";
}

TEST_F(MazeDocumentTest, TheListenerHearsOfEveryChangeAndTheCellsItChanged) {
    LoadCorridor();
    doc.BeginStroke();
    Edit(doc, Left(2, 1), 50);
    Edit(doc, Left(3, 1), 50);
    doc.EndStroke();
    EXPECT_EQ(changes, 2) << "each cell of a stroke, as it is painted";
    doc.Undo();
    doc.Redo();
    doc.Save(3);
    // Two painted cells, the undo, the redo and the save make five notices. EndStroke sends none.
    EXPECT_EQ(changes, 5);
    const std::vector<CellRect> expected = {
        CellRect::Cell(2, 1), CellRect::Cell(3, 1), {2, 1, 3, 1}, {2, 1, 3, 1}, {}};
    EXPECT_EQ(changed, expected) << "a save changes no cell";
    changed.clear();
    Edit(doc, Left(4, 3, true), 0); // the entrance moves from (1, 1) to (4, 3)
    doc.ChangeColour(7);
    doc.Clear();
    const std::vector<CellRect> more = {{1, 1, 4, 3}, CellRect::WholeGrid(), CellRect::WholeGrid()};
    EXPECT_EQ(changed, more) << "both places of the entrance; every cell for the colour";
}

TEST_F(MazeDocumentTest, TheLiveCheckFollowsEveryEdit) {
    LoadCorridor();
    EXPECT_TRUE(doc.IsExitReachable());
    EXPECT_EQ(doc.ExitCheckText(), "Exit reachable");
    Edit(doc, Left(3, 1), 1000); // a door is a wall
    EXPECT_FALSE(doc.IsExitReachable());
    EXPECT_EQ(doc.ExitCheckText(), "Exit cannot be reached from the entrance");
    Edit(doc, Left(3, 1), 2000); // its key lies on floor
    EXPECT_TRUE(doc.IsExitReachable());
    Edit(doc, Left(3, 1), 25);
    // The gap is in the top row, with walls on both sides and the grid's edge above, so it leads
    // nowhere and the wall at (3, 1) still blocks the corridor.
    Edit(doc, Right(3, 0), 0); // nothing opens the wall from above
    EXPECT_FALSE(doc.IsExitReachable());
    Edit(doc, Right(2, 1, true), 0); // the exit moves to this side of the wall
    EXPECT_TRUE(doc.IsExitReachable());
    doc.Undo();
    EXPECT_FALSE(doc.IsExitReachable());
    // The exit is back at (5, 1). Clear removes the walls but keeps the markers, so the way is
    // open.
    doc.Clear();
    EXPECT_TRUE(doc.IsExitReachable());
}

TEST_F(MazeDocumentTest, OnlyAMazeWithAnExitInTheGridCanBePlayed) {
    LoadCorridor();
    EXPECT_EQ(doc.TestPlayRefusal(), std::nullopt);
    LevelData outside = LevelFromPicture(kCorridor);
    // The grid ends at 200. Such a level still loads and keeps its exit as stored, which is why
    // the refusal can name (250, 1).
    outside.ExitX = 250;
    SaveLevel("Maze6.lvgrd", outside);
    ASSERT_TRUE(doc.Load(6));
    EXPECT_EQ(doc.TestPlayRefusal(),
              "The exit (250, 1) lies outside the grid. Place it inside with Shift + Button 2.");
    EXPECT_FALSE(doc.IsExitReachable());
    Edit(doc, Right(5, 1, true), 0);
    EXPECT_EQ(doc.TestPlayRefusal(), std::nullopt);
}

} // namespace
} // namespace corvennel
