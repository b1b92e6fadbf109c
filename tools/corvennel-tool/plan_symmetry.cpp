/*
 * Turns and mirrors a square plan onto itself by sending each cell through SymmetricCell, with
 * offsets taken from the plan's own corner.
 */
#include "plan_symmetry.h"

namespace corvennel::tool {

Cell SymmetricCell(const Plan& plan, int symmetry, Cell c) {
    const int last = plan.side - 1;
    int u = c.x - plan.origin;
    int v = c.y - plan.origin;
    if (symmetry & 1) {
        u = last - u;
    }
    if (symmetry & 2) {
        v = last - v;
    }
    // The swap comes after the mirrors, so on a side of 19 symmetry 5 sends offset (2, 3) to (16,
    // 3) and then to (3, 16), a quarter turn.
    if (symmetry & 4) {
        std::swap(u, v);
    }
    return {plan.origin + u, plan.origin + v};
}

Plan SymmetricPlan(const Plan& plan, int symmetry) {
    Plan turned = plan;
    for (int x = plan.origin; x < plan.origin + plan.side; ++x) {
        for (int y = plan.origin; y < plan.origin + plan.side; ++y) {
            turned.at(SymmetricCell(plan, symmetry, {x, y})) = plan.at({x, y});
        }
    }
    return turned;
}

} // namespace corvennel::tool
