/*
 * Makes the walled square that the layouts carve, and measures carved plans: how far each cell
 * lies from a given one, and how many neighbours of a cell are floor. Both measures go through
 * IsFloor, which checks the bounds first, so cells beyond the square never count.
 */
#include "maze_plan.h"

#include <algorithm>
#include <deque>

namespace corvennel::tool {

void Plan::Fill(Cell first, Cell last, Kind kind) {
    for (int x = std::min(first.x, last.x); x <= std::max(first.x, last.x); ++x) {
        for (int y = std::min(first.y, last.y); y <= std::max(first.y, last.y); ++y) {
            at({x, y}) = kind;
        }
    }
}

Plan StartPlan(int size) {
    Plan plan;
    // An odd side leaves a wall on both rims with the nodes at odd offsets between them: size 20
    // becomes 19, which holds 9 nodes a side.
    plan.side = size % 2 == 0 ? size - 1 : size;
    plan.origin = (kGridSize - plan.side) / 2;
    const int last = plan.origin + plan.side - 1;
    plan.Fill({plan.origin, plan.origin}, {last, last}, Kind::Wall);
    return plan;
}

std::vector<int> Distances(const Plan& plan, Cell from) {
    std::vector<int> distance(kGridSize * kGridSize, -1);
    std::deque<Cell> queue{from};
    distance[from.x * kGridSize + from.y] = 0;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (const Cell step : kSteps) {
            const Cell next{c.x + step.x, c.y + step.y};
            // The -1 also marks a cell as not yet reached, so a cell is queued once, and by its
            // shortest way because the queue runs in order of distance.
            if (plan.IsFloor(next) && distance[next.x * kGridSize + next.y] < 0) {
                distance[next.x * kGridSize + next.y] = distance[c.x * kGridSize + c.y] + 1;
                queue.push_back(next);
            }
        }
    }
    return distance;
}

int OpenSides(const Plan& plan, Cell c) {
    int open = 0;
    for (const Cell step : kSteps) {
        open += plan.IsFloor({c.x + step.x, c.y + step.y}) ? 1 : 0;
    }
    return open;
}

} // namespace corvennel::tool
