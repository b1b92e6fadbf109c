#include "game/explored_map.h"

#include "game/game_pass.h"
#include "game/load_level.h"
#include "game/silent_pass_services.h"
#include "render/high_atlas.h"
#include "render/high_view.h"
#include "support/level_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvennel {
namespace {

// A room of 9 x 3 open cells, a corridor down from it at x = 5, and behind
// the room's lower wall a closed room holding the exit at (9, 6).
const std::vector<std::string> kRooms = {
    "###########", // y 0
    "#.........#", // y 1
    "#E........#", // y 2
    "#.........#", // y 3
    "#####.#####", // y 4
    "#...#.#...#", // y 5
    "#...#.#..X#", // y 6
    "###########", // y 7
};

// The middle of cell n, in world units: cell n holds 32 n - 0.5 up to 32 n + 31.5.
constexpr float Middle(int cell) {
    return static_cast<float>(cell * kCellSize + 15.5);
}

// The map's size in its own pixels: the view's.
constexpr int kMapWidth = 540;
constexpr int kMapHeight = 320;

class ExploredMapTest : public ::testing::Test {
  protected:
    void SetUp() override { Load(kRooms); }

    void Load(const std::vector<std::string>& picture) {
        ASSERT_TRUE(LoadLevelData(*state, testing::LevelFromPicture(picture)));
        BeginPlay(*state);
    }

    // Forgets what was explored and looks from `pose` once.
    void LookFrom(ViewPose pose) {
        state->Explored.Clear();
        state->Explored.FollowPass(pose, state->GameGrid);
    }

    // Passes holding `keys`.
    void Play(HeldKeys keys, int passes) {
        SilentPassServices services;
        services.keys = keys;
        for (int i = 0; i < passes; ++i) {
            RunPass(*state, services);
        }
    }

    // The map at 1x with cells of `cellSize` pixels, following play's pose.
    std::vector<std::uint32_t> Draw(int cellSize = kMapCellSizes[kFirstMapZoom], int scale = 1) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kMapWidth * kMapHeight) *
                                          static_cast<std::size_t>(scale * scale));
        DrawExploredMap(*state, PoseOf(*state), cellSize, pixels.data(), kMapWidth * scale,
                        kMapWidth * scale, kMapHeight * scale, scale);
        return pixels;
    }

    // The pixel of `map` (1x) at the middle of cell (x, y), for play's pose.
    std::uint32_t AtCell(const std::vector<std::uint32_t>& map, int x, int y,
                         int cellSize = kMapCellSizes[kFirstMapZoom]) const {
        const double playerX = (double{state->PlayerX} + 0.5) * cellSize / kCellSize;
        const double playerY = (double{state->PlayerY} + 0.5) * cellSize / kCellSize;
        const int left = kMapWidth / 2 - static_cast<int>(std::floor(playerX));
        const int top = kMapHeight / 2 - static_cast<int>(std::floor(playerY));
        const int px = left + x * cellSize + cellSize / 2;
        const int py = top + y * cellSize + cellSize / 2;
        return map[static_cast<std::size_t>(py * kMapWidth + px)];
    }

    static int Count(const std::vector<std::uint32_t>& map, std::uint32_t colour) {
        return static_cast<int>(std::count(map.begin(), map.end(), colour));
    }

    std::unique_ptr<GameState> state = std::make_unique<GameState>();
};

TEST_F(ExploredMapTest, ACellIsSeenWhenTheViewsRaysReachIt) {
    struct Case {
        const char* what;
        ViewPose pose;
        int x;
        int y;
        bool seen;
    };
    const ViewPose east{Middle(5), Middle(2), 0};
    const ViewPose west{Middle(8), Middle(2), 360};
    const Case cases[] = {
        {"the cell stood in", east, 5, 2, true},
        {"open floor ahead", east, 8, 2, true},
        {"the wall that ends the view", east, 10, 2, true},
        {"a cell behind the player", east, 4, 2, false},
        {"a cell beside the player, out of the view's 60 degrees", east, 5, 1, false},
        {"open floor behind a wall", east, 8, 5, false},
        {"beyond the classic view's 200 units", west, 1, 2, false},
        {"the wall behind the player's own room", west, 10, 2, false},
        {"the corridor's top, looking across it", west, 5, 3, true},
    };
    for (const Case& c : cases) {
        LookFrom(c.pose);
        EXPECT_EQ(state->Explored.Seen(c.x, c.y), c.seen) << c.what;
    }
}

TEST_F(ExploredMapTest, TheTrailIsEveryCellWalkedAndShowsAsADot) {
    // From the middle of cell (2, 2), walking east along row 2.
    state->Heading = 0;
    state->PlayerX = Middle(2);
    state->PlayerY = Middle(2);
    Play(HeldKeys{.up = true}, 15); // 90 units: cells 2 to 5
    for (int x = 2; x <= 5; ++x) {
        EXPECT_TRUE(state->Explored.Walked(x, 2)) << x;
    }
    EXPECT_FALSE(state->Explored.Walked(6, 2));
    EXPECT_FALSE(state->Explored.Walked(3, 1));
    const auto map = Draw();
    EXPECT_EQ(AtCell(map, 3, 2), kMapTrail);
    EXPECT_EQ(AtCell(map, 8, 2), kMapFloor) << "seen, not walked";
    EXPECT_EQ(AtCell(map, 10, 2), kMapWall);
    EXPECT_EQ(AtCell(map, 8, 5), kMapUnknown);
}

TEST_F(ExploredMapTest, TheExitShowsAsARingOnceSeenAndStaysShown) {
    Load({"###########", "#E.......X#", "###########"});
    state->PlayerY = Middle(1);
    state->PlayerX = Middle(4);
    state->Heading = 360; // away from the exit
    Play({}, 1);
    EXPECT_EQ(Count(Draw(), kMapExit), 0);

    state->Heading = 0; // toward it
    Play({}, 1);
    state->Heading = 360; // away again: seen stays seen
    Play({}, 1);
    const auto map = Draw();
    const int cell = kMapCellSizes[kFirstMapZoom];
    EXPECT_GT(Count(map, kMapExit), 0);
    // The ring's middle is a dot, with a dark gap between dot and ring: a
    // shape, not only a colour.
    EXPECT_EQ(AtCell(map, 9, 1), kMapExit);
    const double playerX = (double{state->PlayerX} + 0.5) * cell / kCellSize;
    const double playerY = (double{state->PlayerY} + 0.5) * cell / kCellSize;
    const int centreX = kMapWidth / 2 - static_cast<int>(std::floor(playerX)) + 9 * cell + cell / 2;
    const int centreY =
        kMapHeight / 2 - static_cast<int>(std::floor(playerY)) + 1 * cell + cell / 2;
    const auto pixel = [&](int x, int y) {
        return map[static_cast<std::size_t>(y * kMapWidth + x)];
    };
    EXPECT_EQ(pixel(centreX + 2, centreY), kMapUnknown);
    EXPECT_EQ(pixel(centreX + 3, centreY), kMapExit);
}

TEST_F(ExploredMapTest, ARestartForgetsWhatWasExplored) {
    state->Heading = 0;
    state->PlayerX = Middle(2);
    state->PlayerY = Middle(2);
    Play(HeldKeys{.up = true}, 15);
    Play(HeldKeys{.right = true}, 4); // a look down the corridor
    ASSERT_TRUE(state->Explored.Walked(5, 2));
    ASSERT_TRUE(state->Explored.Seen(5, 5));
    BeginPlay(*state); // Restart Level and a new level both begin play
    EXPECT_FALSE(state->Explored.Walked(5, 2));
    EXPECT_FALSE(state->Explored.Seen(5, 5));
    EXPECT_TRUE(state->Explored.Walked(1, 2)) << "the entrance is where play begins";
}

TEST_F(ExploredMapTest, EachZoomDrawsACellItsSizeAcross) {
    state->Heading = 0;
    state->PlayerX = Middle(5);
    state->PlayerY = Middle(2);
    Play({}, 1);
    for (int cellSize : kMapCellSizes) {
        const auto map = Draw(cellSize);
        // The row through the middle of row 1 of cells, clear of the arrow:
        // the end wall is one cell of wall colour wide, right of the seen floor.
        const double playerY = (double{state->PlayerY} + 0.5) * cellSize / kCellSize;
        const int row =
            kMapHeight / 2 - static_cast<int>(std::floor(playerY)) + 1 * cellSize + cellSize / 2;
        int wallRun = 0;
        for (int x = 0; x < kMapWidth; ++x) {
            wallRun += map[static_cast<std::size_t>(row * kMapWidth + x)] == kMapWall;
        }
        EXPECT_EQ(wallRun, cellSize) << cellSize;
        EXPECT_GT(Count(map, kMapPlayer), 0) << cellSize;
    }
}

TEST_F(ExploredMapTest, TheArrowPointsAlongTheHeading) {
    struct Case {
        float heading;
        int dx;
        int dy;
    };
    // Ahead of the player's place lies the arrow's tip; behind it its notch,
    // where nothing is drawn.
    for (const Case& c : {Case{0, 1, 0}, Case{180, 0, 1}, Case{360, -1, 0}, Case{540, 0, -1}}) {
        state->Heading = c.heading;
        const auto map = Draw();
        const double px = (double{state->PlayerX} + 0.5) * 6 / kCellSize;
        const double py = (double{state->PlayerY} + 0.5) * 6 / kCellSize;
        const int cx = kMapWidth / 2 + static_cast<int>((px - std::floor(px)));
        const int cy = kMapHeight / 2 + static_cast<int>((py - std::floor(py)));
        const auto pixel = [&](int x, int y) {
            return map[static_cast<std::size_t>(y * kMapWidth + x)];
        };
        EXPECT_EQ(pixel(cx + 2 * c.dx, cy + 2 * c.dy), kMapPlayer) << c.heading;
        EXPECT_NE(pixel(cx - 3 * c.dx, cy - 3 * c.dy), kMapPlayer) << c.heading;
    }
}

TEST_F(ExploredMapTest, AtTwiceTheSizeEachPixelIsASquareOfFour) {
    state->Heading = 0;
    state->PlayerY = Middle(2);
    Play(HeldKeys{.up = true}, 10);
    const auto one = Draw(kMapCellSizes[kFirstMapZoom], 1);
    const auto two = Draw(kMapCellSizes[kFirstMapZoom], 2);
    for (int y = 0; y < kMapHeight * 2; ++y) {
        for (int x = 0; x < kMapWidth * 2; ++x) {
            ASSERT_EQ(two[static_cast<std::size_t>(y * kMapWidth * 2 + x)],
                      one[static_cast<std::size_t>((y / 2) * kMapWidth + x / 2)])
                << x << ", " << y;
        }
    }
}

TEST_F(ExploredMapTest, TheHighViewNotesWhatItReachesBeyondTheClassicView) {
    // A corridor 40 cells long: the classic view reaches six of them, the
    // high view all.
    std::string corridor = "#E" + std::string(38, '.') + "X#";
    Load({std::string(42, '#'), corridor, std::string(42, '#')});
    LookFrom({Middle(1), Middle(1), 0});
    EXPECT_FALSE(state->Explored.Seen(30, 1));
    const HighAtlas atlas; // none loaded: the rays are cast all the same
    HighView view;
    std::vector<std::uint32_t> noted(kMapWidth * kMapHeight);
    std::vector<std::uint32_t> plain(kMapWidth * kMapHeight);
    const ViewPose pose{Middle(1), Middle(1), 0};
    RenderHighView(view, atlas, pose, state->GameGrid, state->lgMazeColor, noted.data(), kMapWidth,
                   kMapWidth, kMapHeight, &state->Explored.Sight());
    RenderHighView(view, atlas, pose, state->GameGrid, state->lgMazeColor, plain.data(), kMapWidth,
                   kMapWidth, kMapHeight);
    EXPECT_TRUE(state->Explored.Seen(30, 1));
    EXPECT_TRUE(state->Explored.Seen(41, 1)) << "the far end's wall";
    EXPECT_EQ(noted, plain) << "noting what is seen changes no pixel";
}

} // namespace
} // namespace corvennel
