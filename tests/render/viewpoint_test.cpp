// A step of play can end a little inside a wall cell; the view is then cast
// from the nearest point of an open neighbouring cell that keeps 8 units from
// its sides.
#include "level/cell_codes.h"
#include "render/viewpoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace corvennel {
namespace {

constexpr std::int16_t kWall = 5;

// Cell (50, 50) is a wall; (49, 50), (51, 50), (50, 49) and (50, 51) are
// open unless a case walls them in.
struct ViewpointCase {
    const char* name;
    float x;
    float y;
    std::vector<std::pair<int, int>> extraWalls;
    float expectedX;
    float expectedY;
};

class ViewpointTable : public ::testing::TestWithParam<ViewpointCase> {};

TEST_P(ViewpointTable, MovesOutOfTheWallCellOnly) {
    const ViewpointCase& c = GetParam();
    LevelGrid grid;
    grid.Fill(0);
    grid.at(50, 50) = kWall;
    for (const auto& [x, y] : c.extraWalls) {
        grid.at(x, y) = kWall;
    }
    const ViewPose seen = ViewpointOutsideWalls({c.x, c.y, 123.0f}, grid);
    EXPECT_EQ(seen.PlayerX, c.expectedX);
    EXPECT_EQ(seen.PlayerY, c.expectedY);
    EXPECT_EQ(seen.Heading, 123.0f);
}

// Cell 50 holds whole coordinates 1600 to 1631: 1599.5 already rounds into it
// and 1631.5 out of it. Cell 49 keeps 8 units from its sides from 1576 to
// 1591, cell 51 from 1640 to 1655.
INSTANTIATE_TEST_SUITE_P(
    Poses, ViewpointTable,
    ::testing::Values(
        ViewpointCase{"OpenCellStays", 1590.25f, 1610.0f, {}, 1590.25f, 1610.0f},
        ViewpointCase{"JustPastTheLowXFace", 1601.5f, 1615.0f, {}, 1591.0f, 1615.0f},
        ViewpointCase{"JustPastTheHighXFace", 1630.0f, 1615.0f, {}, 1640.0f, 1615.0f},
        ViewpointCase{"JustPastTheLowYFace", 1615.0f, 1599.5f, {}, 1615.0f, 1591.0f},
        ViewpointCase{"JustPastTheHighYFace", 1615.0f, 1631.25f, {}, 1615.0f, 1640.0f},
        ViewpointCase{
            "NearestFaceBlockedGoesToTheNext", 1601.0f, 1603.0f, {{49, 50}}, 1608.0f, 1591.0f},
        ViewpointCase{"InACornerWithBothFacesBlocked",
                      1601.0f,
                      1602.0f,
                      {{49, 50}, {50, 49}},
                      1591.0f,
                      1591.0f},
        ViewpointCase{
            "WalledInOnEverySideStays",
            1601.0f,
            1602.0f,
            {{49, 49}, {50, 49}, {51, 49}, {49, 50}, {51, 50}, {49, 51}, {50, 51}, {51, 51}},
            1601.0f,
            1602.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewpointOutsideWalls, NeverLeavesTheGridOrEntersTheExit) {
    LevelGrid grid;
    grid.Fill(kWall);
    grid.at(0, 1) = 0;                 // the only open neighbour of wall cell (0, 0)
    grid.at(200, 199) = kExitDoorCode; // floor in play, so a way out
    // Cell 0 holds -31 to 31, so a viewpoint below it would leave the grid.
    const ViewPose corner = ViewpointOutsideWalls({2.0f, 30.0f, 0.0f}, grid);
    EXPECT_EQ(corner.PlayerX, 8.0f);
    EXPECT_EQ(corner.PlayerY, 40.0f);
    // Wall cell (200, 200): beyond x lies no grid, so the way out is the exit.
    const ViewPose edge = ViewpointOutsideWalls({6420.0f, 6402.0f, 0.0f}, grid);
    EXPECT_EQ(edge.PlayerX, 6420.0f);
    EXPECT_EQ(edge.PlayerY, 6391.0f);
}

TEST(ViewpointOutsideWalls, PositionsOffTheGridOrNotFiniteStay) {
    LevelGrid grid;
    grid.Fill(kWall);
    for (const ViewPose pose : {ViewPose{-500.0f, 40.0f, 0.0f}, ViewPose{7000.0f, 7000.0f, 0.0f},
                                ViewPose{std::numeric_limits<float>::quiet_NaN(), 40.0f, 0.0f}}) {
        const ViewPose seen = ViewpointOutsideWalls(pose, grid);
        EXPECT_EQ(std::memcmp(&seen, &pose, sizeof pose), 0);
    }
}

} // namespace
} // namespace corvennel
