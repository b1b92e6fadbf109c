#pragma once

#include "maze_plan.h"

#include "common/seeded_random.h"

#include <utility>
#include <vector>

namespace corvennel::tool {

// A link of a spanning tree: two neighbouring points of the lattice.
using TreeLink = std::pair<Cell, Cell>;

// The links of a random spanning tree over the points of an n x n lattice that
// are not `excluded` (indexed x * n + y; empty for none), grown from a random
// point, in the order they were made. In `winding` cases in 100 the tree grows
// on from its newest point, which makes long winding branches; otherwise from
// a random one. The excluded points must not cut the others apart.
std::vector<TreeLink> GrowSpanningTree(int n, const std::vector<bool>& excluded, int winding,
                                       SeededRandom& random);

} // namespace corvennel::tool
