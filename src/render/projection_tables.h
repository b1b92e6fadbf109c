#pragma once

#include "render/render_state.h"

namespace corvennel {

// Fills CosineTable: entry i is the cosine of the ray offset i - 60 half-degrees.
void BuildCosineTable(RenderState& render);

// Fills SliceBottom and SliceTop for distances 1..200: 40 +/- 8 x (200 / k),
// rounded down.
void BuildColumnTables(RenderState& render);

} // namespace corvennel
