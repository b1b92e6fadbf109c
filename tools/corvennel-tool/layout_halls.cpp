#include "maze_layout.h"
#include "spanning_tree.h"

#include <algorithm>

namespace corvennel::tool {

namespace {

// Fewest floor cells along a side of a hall.
constexpr int kHallCells = 8;
// Cells from one pillar to the next along a row of them.
constexpr int kPillarPitch = 3;
// Floor cells kept free of pillars along each wall, so the doorways stay open.
constexpr int kClearBand = 2;
// Cells of wall left standing between a doorway and the hall's corner.
constexpr int kDoorwayInset = 1;
// Width of a doorway, in cells.
constexpr int kDoorwayCells = 2;
// In 100: how often the tree of halls grows on from the newest hall.
constexpr int kHallsWindingPercent = 60;

// Where hall `i` of `halls` starts and ends along one axis. The halls share
// one-cell walls and stand inside a two-cell outer wall, so that an exit can
// be set into the outer wall as a niche.
std::pair<int, int> HallSpan(const Plan& plan, int halls, int i) {
    const int first = plan.origin + 2;
    const int span = plan.side - 4 + 1; // floor plus the walls between halls
    return {first + i * span / halls, first + (i + 1) * span / halls - 2};
}

// Pillars in rows and columns, centred in the hall, clear of its walls.
void RaisePillars(Plan& plan, std::pair<int, int> xs, std::pair<int, int> ys) {
    auto offsets = [](std::pair<int, int> span) {
        const int room = span.second - span.first + 1 - 2 * kClearBand; // where pillars may go
        std::vector<int> at;
        for (int o = (room - 1) % kPillarPitch / 2; o < room; o += kPillarPitch) {
            at.push_back(span.first + kClearBand + o);
        }
        return at;
    };
    for (const int x : offsets(xs)) {
        for (const int y : offsets(ys)) {
            plan.at({x, y}) = Kind::Feature;
        }
    }
}

} // namespace

void CarveHalls(Plan& plan, SeededRandom& random) {
    const int halls = std::max(1, (plan.side - 3) / (kHallCells + 1));
    for (int hx = 0; hx < halls; ++hx) {
        for (int hy = 0; hy < halls; ++hy) {
            const auto xs = HallSpan(plan, halls, hx);
            const auto ys = HallSpan(plan, halls, hy);
            plan.Fill({xs.first, ys.first}, {xs.second, ys.second}, Kind::Floor);
            RaisePillars(plan, xs, ys);
        }
    }
    for (const auto& [from, to] : GrowSpanningTree(halls, {}, kHallsWindingPercent, random)) {
        const Cell a{std::min(from.x, to.x), std::min(from.y, to.y)};
        const bool across = from.y == to.y;
        // The doorway goes through the wall after hall a, somewhere along it.
        const auto along = HallSpan(plan, halls, across ? a.y : a.x);
        const int wall = HallSpan(plan, halls, across ? a.x : a.y).second + 1;
        const int room = along.second - along.first + 1 - 2 * kDoorwayInset - kDoorwayCells;
        const int start = along.first + kDoorwayInset + random.Below(room + 1);
        const int end = start + kDoorwayCells - 1;
        plan.Fill(across ? Cell{wall, start} : Cell{start, wall},
                  across ? Cell{wall, end} : Cell{end, wall}, Kind::Floor);
    }
}

} // namespace corvennel::tool
