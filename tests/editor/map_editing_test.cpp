#include "editor/map_editing.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

struct RoundingCase {
    double pixel;
    int offset;
    std::int64_t cell;
};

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

TEST(TileUnderPointerTest, RoundsToTheNearestTileHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {0, 0},   {12, 0},  {24, 0},    {25, 0},          {26, 25},
        {50, 50}, {75, 50}, {100, 100}, {425 + 124, 525}, {574, 550},
    };
    for (const auto& [x, tile] : cases) {
        EXPECT_EQ(TileUnderPointer(x), tile) << x;
    }
}

// What one mouse event does to the level, starting from a cell of tile 25 with
// entrance (1, 1) and exit (2, 2).
struct EditCase {
    const char* name;
    MapPointer pointer;
    bool redraw;
    std::int16_t cell; // the cell (3, 4) afterwards
    std::int16_t entranceX, entranceY, exitX, exitY;
};

// The pointer over cell (3, 4) at scroll 0.
constexpr double kX = 3 * 25 + 5, kY = 4 * 25 + 5;

const EditCase kEditCases[] = {
    {"LeftPaints", {kX, kY, true, false, false, false}, true, 550, 1, 1, 2, 2},
    {"RightErases", {kX, kY, false, true, false, false}, true, -1, 1, 1, 2, 2},
    {"LeftWithModifierPlacesEntrance", {kX, kY, true, false, false, true}, true, 25, 3, 4, 2, 2},
    {"RightWithModifierPlacesExit", {kX, kY, false, true, false, true}, true, 25, 1, 1, 3, 4},
    {"NoButtonOnlyRedraws", {kX, kY, false, false, false, false}, true, 25, 1, 1, 2, 2},
    {"BothButtonsOnlyRedraw", {kX, kY, true, true, false, false}, true, 25, 1, 1, 2, 2},
    {"MiddleOnlyRedraws", {kX, kY, false, false, true, true}, true, 25, 1, 1, 2, 2},
    {"LeftAndMiddleOnlyRedraw", {kX, kY, true, false, true, false}, true, 25, 1, 1, 2, 2},
    {"OutsideLeftIgnored", {-40, kY, true, false, false, false}, false, 25, 1, 1, 2, 2},
    {"EntranceOutsideIgnored", {-40, kY, true, false, false, true}, false, 25, 1, 1, 2, 2},
    {"ExitOutsideIgnored", {kX, -40, false, true, false, true}, false, 25, 1, 1, 2, 2},
};

class EditMapCellTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditMapCellTest, ButtonsAndModifiersDecide) {
    auto grid = std::make_unique<LevelGrid>();
    grid->at(3, 4) = 25;
    modMap map(std::filesystem::path("."), *grid);
    map.EntranceX = map.EntranceY = 1;
    map.ExitX = map.ExitY = 2;
    const EditCase& c = GetParam();
    EXPECT_EQ(EditMapCell(c.pointer, 550, *grid, map), c.redraw);
    EXPECT_EQ(grid->at(3, 4), c.cell);
    EXPECT_EQ(map.EntranceX, c.entranceX);
    EXPECT_EQ(map.EntranceY, c.entranceY);
    EXPECT_EQ(map.ExitX, c.exitX);
    EXPECT_EQ(map.ExitY, c.exitY);
    grid->at(3, 4) = 0;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            ASSERT_EQ(grid->at(x, y), 0) << "only the cell under the pointer changes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mouse, EditMapCellTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditMapCellScrollTest, ScrolledViewEditsTheCellShownThere) {
    auto grid = std::make_unique<LevelGrid>();
    modMap map(std::filesystem::path("."), *grid);
    map.MapX = 4382;
    map.MapY = 4630;
    EXPECT_TRUE(EditMapCell({617, 369, true, false, false, false}, 75, *grid, map));
    EXPECT_EQ(grid->at(199, 199), 75);
    // Dragged past the right and bottom edges the last column and row are reached.
    EXPECT_TRUE(EditMapCell({640, 390, true, false, false, false}, 100, *grid, map));
    EXPECT_EQ(grid->at(200, 200), 100);
    EXPECT_FALSE(EditMapCell({660, 390, true, false, false, false}, 100, *grid, map));
}

} // namespace
} // namespace corvennel
