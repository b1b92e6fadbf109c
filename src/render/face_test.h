#pragma once

#include <cstdint>

namespace corvennel {

// Which face of a cell a ray hit, told from where its previous sample lay.
struct FaceHit {
    bool passed = false;   // false when no face test held: nothing is drawn
    std::uint8_t side = 0; // 0 for a face of constant x, 1 for constant y
    float offset = 0;      // world units along the face from its low end
};

// Runs the four face tests in order (high-x, low-x, low-y, high-y) for a hit
// on cell (cellX, cellY) at sample (x, y) whose previous sample was (prevX, prevY).
FaceHit TestFaces(float prevX, float prevY, float x, float y, float cellX, float cellY);

} // namespace corvennel
