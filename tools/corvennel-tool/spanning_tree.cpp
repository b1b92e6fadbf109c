/*
 * Grows a random tree over a square lattice from a list of points that may still have free
 * neighbours. Each round picks a listed point and links it to a random unvisited neighbour, which
 * joins the list; a point with no such neighbour is dropped. The growth ends when the list is
 * empty.
 */
#include "spanning_tree.h"

namespace corvennel::tool {

namespace {

// The start point: random, but not an excluded one.
Cell PickStart(int n, const std::vector<bool>& excluded, SeededRandom& random) {
    // Draws until it hits a free point, so at least one point must not be excluded or the loop
    // would never end.
    while (true) {
        const Cell start{random.Below(n), random.Below(n)};
        if (excluded.empty() || !excluded[start.x * n + start.y]) {
            return start;
        }
    }
}

} // namespace

std::vector<TreeLink> GrowSpanningTree(int n, const std::vector<bool>& excluded, int winding,
                                       SeededRandom& random) {
    // Excluded points start out as visited, so the growth below avoids them without a test of its
    // own.
    std::vector<bool> visited =
        excluded.empty() ? std::vector<bool>(static_cast<std::size_t>(n * n), false) : excluded;
    std::vector<TreeLink> links;
    std::vector<Cell> active{PickStart(n, excluded, random)};
    visited[active[0].x * n + active[0].y] = true;
    while (!active.empty()) {
        const int index = random.Chance(winding) ? static_cast<int>(active.size()) - 1
                                                 : random.Below(static_cast<int>(active.size()));
        const Cell point = active[index];
        std::vector<Cell> open;
        for (const Cell step : kSteps) {
            const Cell next{point.x + step.x, point.y + step.y};
            if (next.x >= 0 && next.x < n && next.y >= 0 && next.y < n &&
                !visited[next.x * n + next.y]) {
                open.push_back(next);
            }
        }
        if (open.empty()) {
            active.erase(active.begin() + index);
            continue;
        }
        const Cell next = open[random.Below(static_cast<int>(open.size()))];
        // Marked as soon as it is linked, so no second link can reach it and the tree stays free
        // of loops.
        visited[next.x * n + next.y] = true;
        links.push_back({point, next});
        active.push_back(next);
    }
    return links;
}

} // namespace corvennel::tool
