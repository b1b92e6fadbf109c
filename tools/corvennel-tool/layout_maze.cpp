#include "maze_layout.h"
#include "maze_tree.h"

namespace corvennel::tool {

namespace {

// In 100: how many of the remaining walls between two corridors are opened,
// which makes loops.
constexpr int kLoopPercent = 7;

// A few rooms of 2 x 2 to 3 x 3 nodes, opened whole.
void OpenRooms(Plan& plan, SeededRandom& random) {
    const int n = plan.Nodes();
    const int rooms = n < 6 ? 0 : 1 + n * n / 60;
    for (int r = 0; r < rooms; ++r) {
        const int w = 2 + random.Below(2);
        const int h = 2 + random.Below(2);
        const int nx = random.Below(n - w + 1);
        const int ny = random.Below(n - h + 1);
        plan.Fill(plan.NodeCell(nx, ny), plan.NodeCell(nx + w - 1, ny + h - 1), Kind::Floor);
    }
}

// Opens some of the walls that separate two corridors, which makes loops.
void OpenLoops(Plan& plan, SeededRandom& random) {
    for (int x = plan.origin + 1; x < plan.origin + plan.side - 1; ++x) {
        for (int y = plan.origin + 1; y < plan.origin + plan.side - 1; ++y) {
            if (SeparatesCorridors(plan, {x, y}) && random.Chance(kLoopPercent)) {
                plan.at({x, y}) = Kind::Floor;
            }
        }
    }
}

} // namespace

void CarveMaze(Plan& plan, SeededRandom& random) {
    CarveNodeTree(plan, {}, random);
    OpenRooms(plan, random);
    OpenLoops(plan, random);
}

} // namespace corvennel::tool
