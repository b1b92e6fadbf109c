#include "maze_layout.h"
#include "maze_tree.h"

#include <algorithm>

namespace corvennel::tool {

namespace {

// Nodes of the maze for each node of the courtyard's half-width.
constexpr int kNodesPerYardNode = 6;
// Cells across the monument in the middle of the yard.
constexpr int kMonumentCells = 3;

// The first and last node of the yard on both axes: the middle of the plan,
// with at least one ring of corridors all round it.
std::pair<int, int> YardNodes(int n) {
    const int half = std::max(1, n / kNodesPerYardNode);
    return {std::max(1, n / 2 - half), std::min(n - 2, n / 2 + half)};
}

// A gate from the yard's edge node (nx, ny) to the corridor beside it.
void OpenGate(Plan& plan, Cell edgeNode, Cell outward) {
    const Cell c = plan.NodeCell(edgeNode.x, edgeNode.y);
    plan.at({c.x + outward.x, c.y + outward.y}) = Kind::Floor;
}

} // namespace

Cell CarveCourtyard(Plan& plan, SeededRandom& random) {
    const int n = plan.Nodes();
    const auto [low, high] = YardNodes(n);
    std::vector<bool> yard(static_cast<std::size_t>(n * n), false);
    for (int nx = low; nx <= high; ++nx) {
        for (int ny = low; ny <= high; ++ny) {
            yard[nx * n + ny] = true;
        }
    }
    CarveNodeTree(plan, yard, random);
    const Cell first = plan.NodeCell(low, low);
    const Cell last = plan.NodeCell(high, high);
    plan.Fill(first, last, Kind::Floor);
    // Two gates, on opposite sides, so the yard is a way through as well.
    OpenGate(plan, {low + random.Below(high - low + 1), low}, {0, -1});
    OpenGate(plan, {low + random.Below(high - low + 1), high}, {0, 1});
    const Cell middle{(first.x + last.x) / 2, (first.y + last.y) / 2};
    if (last.x - first.x + 1 < kMonumentCells + 4) {
        return middle; // too small a yard for a monument: the exit stands alone
    }
    const int reach = kMonumentCells / 2;
    plan.Fill({middle.x - reach, middle.y - reach}, {middle.x + reach, middle.y + reach},
              Kind::Feature);
    // The way out is a door in the monument's south face.
    const Cell exit{middle.x, middle.y + reach};
    plan.at(exit) = Kind::Floor;
    return exit;
}

} // namespace corvennel::tool
