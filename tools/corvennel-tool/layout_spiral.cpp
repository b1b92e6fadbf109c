#include "maze_layout.h"

#include <vector>

namespace corvennel::tool {

namespace {

// The plan's nodes in the order a square spiral meets them: along the top
// from the left, down the right, back along the bottom, up the left, and on
// round inside.
std::vector<Cell> SpiralOrder(int n) {
    std::vector<Cell> order;
    int left = 0, top = 0, right = n - 1, bottom = n - 1;
    while (left <= right && top <= bottom) {
        for (int x = left; x <= right; ++x)
            order.push_back({x, top});
        for (int y = top + 1; y <= bottom; ++y)
            order.push_back({right, y});
        if (top < bottom) {
            for (int x = right - 1; x >= left; --x)
                order.push_back({x, bottom});
        }
        if (left < right) {
            for (int y = bottom - 1; y > top; --y)
                order.push_back({left, y});
        }
        ++left, ++top, --right, --bottom;
    }
    return order;
}

} // namespace

Cell CarveSpiral(Plan& plan) {
    const std::vector<Cell> order = SpiralOrder(plan.Nodes());
    Cell previous = plan.NodeCell(order[0].x, order[0].y);
    plan.at(previous) = Kind::Floor;
    for (const Cell node : order) {
        const Cell c = plan.NodeCell(node.x, node.y);
        plan.Fill(previous, c, Kind::Floor);
        previous = c;
    }
    return previous;
}

} // namespace corvennel::tool
