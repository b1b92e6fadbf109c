#include "editor/cell_changes.h"

#include "editor/change_cells.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

TEST(CellChangesTest, UndoGivesTheFirstCodeBackAndRedoTheLast) {
    auto grid = std::make_unique<LevelGrid>();
    CellChanges changes;
    changes.Add(4, 5, 0, 25);
    changes.Add(4, 5, 25, 50);
    changes.Add(9, 2, 0, 75);
    changes.Finish();
    changes.Redo(*grid);
    EXPECT_EQ(grid->at(4, 5), 50);
    EXPECT_EQ(grid->at(9, 2), 75);
    EXPECT_EQ(changes.Region(), (CellRect{4, 2, 9, 5}));
    changes.Undo(*grid);
    EXPECT_EQ(*grid, LevelGrid{});
}

// A fill of the whole grid is the largest step there is; the history keeps a
// thousand steps, so each must hold its changed cells and no spare room.
TEST(CellChangesTest, AWholeGridStepKeepsExactlyItsChangedCells) {
    auto grid = std::make_unique<LevelGrid>();
    MazeContent maze{*grid, {}};
    std::vector<CellWrite> writes;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            writes.push_back({x, y, 25});
        }
    }
    const ChangeCells fill(maze, writes);
    const std::size_t cells = kGridSize * kGridSize;
    EXPECT_EQ(fill.Cells().Count(), cells);
    EXPECT_EQ(fill.Cells().Bytes(), cells * sizeof(CellChange));
}

} // namespace
} // namespace corvennel
