// A step of play can end a little inside a wall cell; the view is then cast
// from the nearest point of an open neighbouring cell that keeps 8 units from
// its sides.
#include "level/cell_codes.h"
#include "level/world_units.h"
#include "render/viewpoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The high view keeps 8 units from every wall face and corner of its cell:
// a table of poses pressed to faces, into corners and past the corners of
// walls that stand diagonally, in a room with a pillar and an L of walls.
TEST(ViewpointClearOfWalls, KeepsEightUnitsFromEveryWallFaceAndCorner) {
    LevelGrid grid;
    grid.Fill(0);
    grid.at(50, 50) = kWall;                   // a pillar
    grid.at(60, 60) = grid.at(61, 60) = kWall; // an L: (60, 60), (61, 60)
    grid.at(60, 61) = kWall;                   //       and (60, 61)
    // Cell n holds n x 32 - 0.5 up to n x 32 + 31.5: the pillar's faces lie
    // at 1599.5 and 1631.5 each way.
    struct Case {
        const char* where;
        ViewPose pose;
    };
    const Case cases[] = {
        {"one unit from the pillar's low x face", {1598.5f, 1615, 0}},
        {"one unit from its high x face", {1632.5f, 1615, 360}},
        {"one unit from its low y face", {1615, 1598.5f, 180}},
        {"one unit from its high y face", {1615, 1632.5f, 540}},
        {"on its low-x, low-y corner", {1599.5f, 1599.5f, 90}},
        {"near its high-x, high-y corner", {1633, 1634, 630}},
        {"two units inside it", {1601.5f, 1615, 0}},
        {"in the inner corner of the L", {1634, 1634, 450}},
        {"along the L's outer face", {1950, 1918, 180}},
        {"past the end of the L's arm", {1985, 1934, 200}},
    };
    for (const Case& c : cases) {
        const ViewPose seen = ViewpointClearOfWalls(c.pose, grid);
        EXPECT_EQ(seen.Heading, c.pose.Heading) << c.where;
        const std::int64_t cx = CellHolding(seen.PlayerX);
        const std::int64_t cy = CellHolding(seen.PlayerY);
        ASSERT_FALSE(IsGameWall(grid.at(static_cast<int>(cx), static_cast<int>(cy)))) << c.where;
        // The nearest point of each wall cell around must lie 8 units away.
        for (std::int64_t x = cx - 1; x <= cx + 1; ++x) {
            for (std::int64_t y = cy - 1; y <= cy + 1; ++y) {
                if (!IsGameWall(grid.at(static_cast<int>(x), static_cast<int>(y)))) {
                    continue;
                }
                const double low = -0.5;
                const double nearX = std::clamp<double>(seen.PlayerX, x * 32 + low, x * 32 + 31.5);
                const double nearY = std::clamp<double>(seen.PlayerY, y * 32 + low, y * 32 + 31.5);
                const double distance = std::hypot(seen.PlayerX - nearX, seen.PlayerY - nearY);
                EXPECT_GE(distance, 8 - 1e-3) << c.where << ": wall " << x << "," << y;
            }
        }
    }
    // A viewpoint clear of every wall stays where it is.
    const ViewPose open{1700.25f, 1500.75f, 33};
    const ViewPose seen = ViewpointClearOfWalls(open, grid);
    EXPECT_EQ(seen.PlayerX, open.PlayerX);
    EXPECT_EQ(seen.PlayerY, open.PlayerY);
}

} // namespace
} // namespace corvennel
