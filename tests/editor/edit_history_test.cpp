/*
 * Checks that a bounded undo history gives back earlier states of a maze, with the maze's colour
 * as the state to read. Each change is applied to the maze and then pushed, so history and maze
 * agree before any undo. Undo and redo work on the maze passed in, while the limit and the saved
 * mark concern the history's own steps.
 */
#include "editor/edit_history.h"

#include "editor/change_colour.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

// A history of colour changes on a maze whose colour starts at 0.
class EditHistoryTest : public ::testing::Test {
  protected:
    void Change(std::int32_t colour) {
        // Built while the maze still has the old colour, then redone before Push: it enters the
        // history as a step already taken.
        auto command = std::make_unique<ChangeColour>(maze, colour);
        command->Redo(maze);
        history.Push(std::move(command));
    }
    std::int32_t Colour() const { return maze.Fields.lgMazeColor; }

    // Declared before maze, whose initialiser dereferences it.
    std::unique_ptr<LevelGrid> grid = std::make_unique<LevelGrid>();
    MazeContent maze{*grid, {}};
    EditHistory history{3};
};

TEST_F(EditHistoryTest, UndoAndRedoWalkTheSteps) {
    Change(1);
    Change(2);
    history.Undo(maze);
    EXPECT_EQ(Colour(), 1);
    history.Undo(maze);
    EXPECT_EQ(Colour(), 0);
    EXPECT_FALSE(history.CanUndo());
    history.Undo(maze); // nothing left: nothing happens
    EXPECT_EQ(Colour(), 0);
    history.Redo(maze);
    history.Redo(maze);
    EXPECT_EQ(Colour(), 2);
    EXPECT_FALSE(history.CanRedo());
    history.Redo(maze);
    EXPECT_EQ(Colour(), 2);
}

TEST_F(EditHistoryTest, TheOldestStepGoesPastTheLimit) {
    for (int colour = 1; colour <= 5; ++colour) {
        Change(colour);
    }
    // Room for three steps leaves the changes to 3, 4 and 5, so three undos end on 2, not on 0.
    for (int i = 0; i < 3; ++i) {
        history.Undo(maze);
    }
    EXPECT_EQ(Colour(), 2);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.IsModified()) << "the saved state went with the oldest steps";
}

TEST_F(EditHistoryTest, TheSavedPlaceMovesWithTheSteps) {
    EXPECT_FALSE(history.IsModified());
    Change(1);
    Change(2);
    history.MarkSaved();
    Change(3);
    Change(4); // the first step goes; the saved place stays on colour 2
    EXPECT_TRUE(history.IsModified());
    history.Undo(maze);
    history.Undo(maze);
    EXPECT_EQ(Colour(), 2);
    EXPECT_FALSE(history.IsModified());
    history.Reset();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.IsModified());
    EXPECT_EQ(Colour(), 2) << "a new history leaves the maze as it is";
}

} // namespace
} // namespace corvennel
