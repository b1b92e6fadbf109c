#include "maze_ends.h"
#include "plan_symmetry.h"
#include "start_hall.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace corvennel::tool {

namespace {

// Score that an open start with floor beside it on its left wins over a
// nearer one: a start on the wall line sees that wall fill the left of the view.
constexpr int kRoomyStartBonus = 2;
// Score that an open start looking along a third cell of the way wins over a
// nearer one.
constexpr int kLongViewBonus = 2;

// The node farthest from `from` along the corridors.
Cell FarthestNode(const Plan& plan, Cell from) {
    const std::vector<int> distance = Distances(plan, from);
    Cell best = from;
    int bestDistance = -1;
    for (int nx = 0; nx < plan.Nodes(); ++nx) {
        for (int ny = 0; ny < plan.Nodes(); ++ny) {
            const Cell c = plan.NodeCell(nx, ny);
            if (distance[c.x * kGridSize + c.y] > bestDistance) {
                bestDistance = distance[c.x * kGridSize + c.y];
                best = c;
            }
        }
    }
    return best;
}

// The cell of the plan with the highest score, the first in x-major order on
// a tie; nothing when no cell scores 0 or more.
std::optional<Cell> Best(const Plan& plan, const std::function<int(Cell)>& score) {
    std::optional<Cell> best;
    int bestScore = -1;
    for (int x = plan.origin; x < plan.origin + plan.side; ++x) {
        for (int y = plan.origin; y < plan.origin + plan.side; ++y) {
            const int s = score({x, y});
            if (s > bestScore) {
                bestScore = s;
                best = Cell{x, y};
            }
        }
    }
    return best;
}

int At(const std::vector<int>& distance, Cell c) {
    return distance[c.x * kGridSize + c.y];
}

// A wall cell that can be dug out as a niche: one floor neighbour, and not
// part of the outer wall, so the level stays walled all round.
bool Diggable(const Plan& plan, Cell c) {
    return plan.at(c) == Kind::Wall && plan.Within(c) && OpenSides(plan, c) == 1;
}

// Distance of a niche dug at `c`: one more than its floor neighbour's.
int NicheDistance(const Plan& plan, const std::vector<int>& distance, Cell c) {
    for (const Cell step : kSteps) {
        const Cell next{c.x + step.x, c.y + step.y};
        if (plan.IsFloor(next)) {
            return At(distance, next) < 0 ? -1 : At(distance, next) + 1;
        }
    }
    return -1;
}

// From `c`, the first `cells` cells ahead along +x are floor, each a step
// nearer the exit: the start looks along the way, not into a side passage.
bool LooksAlongTheWay(const Plan& plan, const std::vector<int>& distance, Cell c, int cells) {
    for (int ahead = 1; ahead <= cells; ++ahead) {
        const Cell next{c.x + ahead, c.y};
        if (!plan.IsFloor(next) || At(distance, next) != At(distance, c) - ahead) {
            return false;
        }
    }
    return true;
}

// The cell with the highest score, as Best picks, among those whose start
// hall is there or can be opened: the first view has room.
std::optional<Cell> BestWithStartHall(const Plan& plan, Cell exit,
                                      const std::function<int(Cell)>& score) {
    std::vector<std::pair<int, Cell>> ranked;
    for (int x = plan.origin; x < plan.origin + plan.side; ++x) {
        for (int y = plan.origin; y < plan.origin + plan.side; ++y) {
            if (const int s = score({x, y}); s >= 0) {
                ranked.push_back({s, Cell{x, y}});
            }
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [s, cell] : ranked) {
        Plan dug = plan;
        if (OpenStartHall(dug, cell, exit)) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace

MazeEnds LongestWayEnds(const Plan& plan) {
    const Cell entrance = FarthestNode(plan, FarthestNode(plan, plan.NodeCell(0, 0)));
    return {entrance, FarthestNode(plan, entrance)};
}

Cell PickExit(Plan& plan) {
    const std::optional<Cell> first = Best(plan, [&](Cell c) { return plan.IsFloor(c) ? 0 : -1; });
    if (!first) {
        return {plan.origin + plan.side / 2, plan.origin + plan.side / 2};
    }
    const std::vector<int> fromFirst = Distances(plan, *first);
    const Cell end = Best(plan, [&](Cell c) { return At(fromFirst, c); }).value_or(*first);
    const std::vector<int> distance = Distances(plan, end);
    if (const auto deadEnd = Best(plan, [&](Cell c) {
            return plan.IsFloor(c) && OpenSides(plan, c) == 1 ? At(distance, c) : -1;
        })) {
        return *deadEnd;
    }
    if (const auto niche = Best(plan, [&](Cell c) {
            return Diggable(plan, c) ? NicheDistance(plan, distance, c) : -1;
        })) {
        plan.at(*niche) = Kind::Floor;
        return *niche;
    }
    return Best(plan, [&](Cell c) { return At(distance, c); }).value_or(end);
}

void TurnForAnOpenStart(Plan& plan, Cell& exit) {
    for (int symmetry = 0; symmetry < kPlanSymmetries; ++symmetry) {
        const Plan turned = SymmetricPlan(plan, symmetry);
        const Cell turnedExit = SymmetricCell(plan, symmetry, exit);
        const std::vector<int> distance = Distances(turned, turnedExit);
        if (Best(turned, [&](Cell c) {
                return LooksAlongTheWay(turned, distance, c, kOpenStartCells) ? 0 : -1;
            })) {
            plan = turned;
            exit = turnedExit;
            return;
        }
    }
}

Cell PickEntrance(const Plan& plan, Cell exit, bool openStart) {
    const std::vector<int> distance = Distances(plan, exit);
    auto farther = [&](Cell c) { return c == exit ? -1 : At(distance, c); };
    auto openFarther = [&](Cell c) {
        if (farther(c) < 0 || !LooksAlongTheWay(plan, distance, c, kOpenStartCells)) {
            return -1;
        }
        const bool roomy = plan.IsFloor({c.x, c.y - 1}) && plan.IsFloor({c.x + 1, c.y - 1});
        const bool longView = LooksAlongTheWay(plan, distance, c, kOpenStartCells + 1);
        return farther(c) + (roomy ? kRoomyStartBonus : 0) + (longView ? kLongViewBonus : 0);
    };
    if (openStart) {
        if (const auto entrance = BestWithStartHall(plan, exit, openFarther)) {
            return *entrance;
        }
        if (const auto entrance = Best(plan, openFarther)) {
            return *entrance;
        }
    }
    return Best(plan, farther).value_or(exit);
}

} // namespace corvennel::tool
