#pragma once

#include "maze_plan.h"

namespace corvennel::tool {

// The ways a square plan can be turned or mirrored onto itself.
inline constexpr int kPlanSymmetries = 8;

// Where cell `c` of `plan` goes under symmetry 0..kPlanSymmetries - 1;
// symmetry 0 leaves it where it is.
Cell SymmetricCell(const Plan& plan, int symmetry, Cell c);

// `plan` turned or mirrored by `symmetry`.
Plan SymmetricPlan(const Plan& plan, int symmetry);

} // namespace corvennel::tool
