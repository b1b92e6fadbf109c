#include "render/projection_tables.h"

#include "level/world_units.h"

#include <cmath>
#include <cstdlib>

namespace corvennel {

void BuildCosineTable(RenderState& render) {
    // sin(180 - a) half-degrees is the cosine of an offset of a half-degrees.
    for (int i = 0; i < kRayCount; ++i) {
        const int offset = std::abs(i - kRayCount / 2);
        render.CosineTable[i] = std::sin((180.0 - offset) / RadianDivisor);
    }
}

void BuildColumnTables(RenderState& render) {
    // Row 40 is the horizon; a wall at distance k spans 8 x 200 / k rows each
    // side of it, rounded down so that the top goes up, not toward the horizon.
    for (int k = 1; k <= 200; ++k) {
        const float q = 200.0f / static_cast<float>(k);
        render.SliceBottom[k] = static_cast<float>(std::floor(40.0 + 8.0 * q));
        render.SliceTop[k] = static_cast<float>(std::floor(40.0 - 8.0 * q));
    }
}

} // namespace corvennel
