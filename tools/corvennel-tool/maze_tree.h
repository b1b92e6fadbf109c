#pragma once

#include "maze_plan.h"

#include "common/seeded_random.h"

#include <vector>

namespace corvennel::tool {

// Carves one-cell corridors along a random spanning tree of the plan's nodes
// that are not `excluded` (indexed nx * Nodes() + ny; empty for none).
void CarveNodeTree(Plan& plan, const std::vector<bool>& excluded, SeededRandom& random);

// A wall between two corridors in line: floor on two opposite sides only.
bool SeparatesCorridors(const Plan& plan, Cell c);

} // namespace corvennel::tool
