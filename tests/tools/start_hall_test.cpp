#include "start_hall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvennel::tool {
namespace {

// A small walled plan drawn as text: '#' wall, '.' floor, row by row from its
// top-left corner; E is the entrance and X the exit, both floor.
struct DrawnPlan {
    Plan plan;
    Cell entrance;
    Cell exit;
};

DrawnPlan Draw(const std::vector<std::string>& rows) {
    DrawnPlan drawn{StartPlan(static_cast<int>(rows.size())), {}, {}};
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const Cell c{drawn.plan.origin + x, drawn.plan.origin + y};
            const char mark = rows[y][x];
            drawn.plan.at(c) = mark == '#' ? Kind::Wall : Kind::Floor;
            if (mark == 'E') {
                drawn.entrance = c;
            } else if (mark == 'X') {
                drawn.exit = c;
            }
        }
    }
    return drawn;
}

int WayLength(const DrawnPlan& drawn) {
    return Distances(drawn.plan, drawn.exit)[drawn.entrance.x * kGridSize + drawn.entrance.y];
}

struct HallCase {
    const char* name;
    std::vector<std::string> rows;
    bool opens;
};

const HallCase kHallCases[] = {
    // On the outer wall: the wall moves out a row and the level stays closed.
    {"AgainstTheOuterWall",
     {"#######", "#E...X#", "#.#####", "#.....#", "#######", "#######", "#######"},
     true},
    // Into an inner wall between the start's corridor and the corridor it
    // joins a step further on: a small loop, the way no shorter.
    {"BesideAJoinedCorridor",
     {"#######", "#.....#", "#.#.###", "#E...X#", "#######", "#######", "#######"},
     true},
    {"AlreadyOpen",
     {"#######", "#.....#", "#E...X#", "#######", "#######", "#######", "#######"},
     true},
    // The row above is a short cut to the exit: digging through would
    // shorten the way.
    {"ThatWouldShortenTheWay",
     {"#######", "#.....#", "#####X#", "#E..#.#", "#.#.#.#", "#.....#", "#######"},
     false},
    // The dug cell would touch a corridor only at a corner, a gap a player
    // could slip through.
    {"ThatWouldOpenACorner",
     {"#######", "###...#", "#####.#", "#E...X#", "#######", "#######", "#######"},
     false},
};

class OpenStartHallCase : public ::testing::TestWithParam<HallCase> {};

TEST_P(OpenStartHallCase, DigsTheHallOnlyWhereTheMazeStaysAsItWas) {
    DrawnPlan drawn = Draw(GetParam().rows);
    const DrawnPlan before = drawn;
    const int way = WayLength(drawn);
    ASSERT_GT(way, 0);

    EXPECT_EQ(OpenStartHall(drawn.plan, drawn.entrance, drawn.exit), GetParam().opens);
    if (!GetParam().opens) {
        EXPECT_EQ(drawn.plan.kinds, before.plan.kinds) << "a refused hall changes nothing";
        return;
    }
    EXPECT_TRUE(HasStartHall(drawn.plan, drawn.entrance));
    EXPECT_EQ(WayLength(drawn), way);
    // Closed: nothing open touches the outside, not even at a corner.
    const std::vector<int> reach = Distances(drawn.plan, drawn.entrance);
    for (int x = 1; x < kGridSize - 1; ++x) {
        for (int y = 1; y < kGridSize - 1; ++y) {
            if (reach[x * kGridSize + y] < 0) {
                continue;
            }
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    EXPECT_NE(drawn.plan.at({x + dx, y + dy}), Kind::Outside) << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StartHall, OpenStartHallCase, ::testing::ValuesIn(kHallCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvennel::tool
