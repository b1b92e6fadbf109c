// The editor's Show Path: the way the document's maze offers from its entrance
// to its exit, as the solver walks it, kept up with the edits.

#include "editor/maze_path.h"

#include "game/level_solver.h"
#include "game/load_level.h"
#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

using testing::LevelFromPicture;

struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    int cells; // on the way, both ends included; 0 for no way
};

// Counted on the pictures: Corridor runs from x = 1 to x = 5 in one row, 5 cells; Room goes two
// right and two down from (2, 2) to the exit in the outer wall at (4, 4), 4 steps and so 5 cells.
const PathCase kPathCases[] = {
    {"Corridor", {"#######", "#E...X#", "#######"}, 5},
    {"Winding", {"#########", "#E#...#X#", "#.#.#.#.#", "#...#...#", "#########"}, 15},
    {"Room", {"#######", "#.....#", "#.E...#", "#.....#", "####X##", "#######"}, 5},
    {"WalledOff", {"#######", "#E.#.X#", "#######"}, 0},
};

class MazePathFixture : public ::testing::Test {
  protected:
    // The maze of the picture, loaded into a document from a real level file.
    std::unique_ptr<MazeDocument> Open(const LevelData& level) {
        // EXPECT, not ASSERT: a fatal assertion returns void and would not compile in a function
        // that returns a value.
        EXPECT_TRUE(WriteLevelFile(dir / "maze1.lvgrd", level));
        auto doc = std::make_unique<MazeDocument>(LevelFolders(dir.path()));
        EXPECT_TRUE(doc->Load(1));
        return doc;
    }

    testing::TempDir dir;
};

class MazePathTest : public MazePathFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MazePathTest, IsTheSolversWayWithItsPasses) {
    const LevelData level = LevelFromPicture(GetParam().rows);
    const auto doc = Open(level);
    const auto path = FindMazePath(*doc);
    // The way must be missing exactly when the case says 0 cells; WalledOff ends here, as there is
    // nothing to compare.
    ASSERT_EQ(path.has_value(), GetParam().cells > 0);
    if (!path) {
        return;
    }
    // Solves the same level again, straight from the picture and without the document, to have
    // cells and passes to compare with.
    auto state = std::make_unique<GameState>();
    ASSERT_TRUE(LoadLevelData(*state, level));
    const auto solution = SolveLevel(*state);
    ASSERT_TRUE(solution);
    ASSERT_EQ(path->Cells.size(), static_cast<std::size_t>(GetParam().cells));
    EXPECT_EQ(path->Cells.front(), (CellPoint{level.EntranceX, level.EntranceY}));
    EXPECT_EQ(path->Cells.back(), (CellPoint{level.ExitX, level.ExitY}));
    for (std::size_t i = 0; i < path->Cells.size(); ++i) {
        EXPECT_EQ(path->Cells[i], (CellPoint{solution->path[i].X, solution->path[i].Y}));
    }
    EXPECT_EQ(path->Passes, solution->passes);
    EXPECT_GT(path->Passes, GetParam().cells) << "a cell takes more than a pass to walk";
    EXPECT_EQ(PathText(*doc, path),
              "Exit reachable in " + std::to_string(solution->passes) + " passes");
}

INSTANTIATE_TEST_SUITE_P(Pictures, MazePathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MazePathFixture, FollowsTheEditsAndNeedsAnExit) {
    const auto doc =
        Open(LevelFromPicture({"#######", "#E...X#", "#.###.#", "#.....#", "#######"}));
    ASSERT_EQ(FindMazePath(*doc)->Cells.size(), 5u);
    // Code 25 is a wall to the solver. It blocks the direct row at (3, 1), so the way goes down
    // the left side, along row 3 and up the right side: 3 + 3 + 3 = 9 cells.
    doc->EditCell(MapAction::Paint, {3, 1}, 25);
    const auto around = FindMazePath(*doc);
    ASSERT_TRUE(around);
    EXPECT_EQ(around->Cells.size(), 9u) << "the way goes round the new wall";
    doc->EditCell(MapAction::Paint, {3, 3}, 25);
    EXPECT_FALSE(FindMazePath(*doc)) << "both ways are walled off";
    EXPECT_EQ(PathText(*doc, std::nullopt), "Exit cannot be reached from the entrance");
    // Takes back just the second wall, so the answer has to equal the nine-cell way found before.
    doc->Undo();
    EXPECT_EQ(FindMazePath(*doc), around);
    // dir still holds maze1.lvgrd, so this also shows that building a document loads nothing by
    // itself.
    EXPECT_FALSE(FindMazePath(MazeDocument(LevelFolders(dir.path()))))
        << "a fresh maze has no exit";
}

} // namespace
} // namespace corvennel
