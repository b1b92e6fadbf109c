#include "maze_tree.h"
#include "spanning_tree.h"

namespace corvennel::tool {

namespace {

// In 100: how often the tree grows on from the newest node rather than a
// random one. High values make long winding corridors.
constexpr int kTreeWindingPercent = 75;

} // namespace

void CarveNodeTree(Plan& plan, const std::vector<bool>& excluded, SeededRandom& random) {
    for (const auto& [fromNode, toNode] :
         GrowSpanningTree(plan.Nodes(), excluded, kTreeWindingPercent, random)) {
        const Cell from = plan.NodeCell(fromNode.x, fromNode.y);
        const Cell to = plan.NodeCell(toNode.x, toNode.y);
        plan.at(from) = Kind::Floor;
        plan.at({(from.x + to.x) / 2, (from.y + to.y) / 2}) = Kind::Floor;
        plan.at(to) = Kind::Floor;
    }
}

bool SeparatesCorridors(const Plan& plan, Cell c) {
    auto floor = [&](int dx, int dy) { return plan.IsFloor({c.x + dx, c.y + dy}); };
    return plan.at(c) == Kind::Wall &&
           ((floor(1, 0) && floor(-1, 0) && !floor(0, 1) && !floor(0, -1)) ||
            (floor(0, 1) && floor(0, -1) && !floor(1, 0) && !floor(-1, 0)));
}

} // namespace corvennel::tool
