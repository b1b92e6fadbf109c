/*
 * Checks the change from editor codes to game codes, first code by code and then over a whole grid
 * with its exit.
 */
#include "level/game_codes.h"

#include "level/cell_codes.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

TEST(GameCodeFromEditorCode, MapsEveryKindOfEditorCode) {
    // Codes from 1 to 550 fit the nearest 25th plus one: 13 / 25 = 0.52 rounds to 1 and gives 2.
    // Negative ones get no one added: -688 / 25 = -27.52 gives -28.
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {-1, 0},     {0, 0},      {25, 2},     {50, 3},         {550, 23}, {1000, 23}, {3000, 24},
        {5000, 25},  {7000, 26},  {2000, 0},   {4000, 0},       {9000, 0}, {12000, 0}, {551, 0},
        {32767, 0},  {1, 1},      {12, 1},     {13, 2},         {-12, 0},  {-13, -1},  {-662, -26},
        {-663, -27}, {-687, -27}, {-688, -28}, {-32768, -1311},
    };
    for (const auto& [editor, game] : cases) {
        EXPECT_EQ(GameCodeFromEditorCode(editor), game) << "editor code " << editor;
    }
}

TEST(MakeGameGrid, TurnsEveryCellAndMarksTheExitOverWhatLiesThere) {
    auto editor = std::make_unique<LevelGrid>();
    editor->Fill(kEmptyCell);
    editor->at(0, 0) = 25;
    editor->at(200, 200) = kYellowDoor;
    editor->at(7, 3) = 550; // the exit lies on a wall
    auto game = std::make_unique<LevelGrid>();
    // Filled with a code no cell should end with, so a cell that MakeGameGrid passes over shows up
    // as 9.
    game->Fill(9);
    MakeGameGrid(*editor, 7, 3, *game);
    EXPECT_EQ(game->at(0, 0), 2);
    EXPECT_EQ(game->at(200, 200), 26);
    EXPECT_EQ(game->at(7, 3), kExitDoorCode);
    EXPECT_EQ(game->at(100, 100), 0);
}

} // namespace
} // namespace corvennel
