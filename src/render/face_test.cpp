#include "render/face_test.h"

#include "level/world_units.h"

namespace corvennel {

FaceHit TestFaces(float prevX, float prevY, float x, float y, float cellX, float cellY) {
    const double cx = double{cellX} * kCellSize;
    const double cy = double{cellY} * kCellSize;
    const double prevRoundX = RoundHalfEven(prevX);
    const double prevRoundY = RoundHalfEven(prevY);
    const double roundX = RoundHalfEven(x);
    const double roundY = RoundHalfEven(y);
    // A sample that rounds onto the far grid line (+ 32) still lies on the
    // face, while the previous sample counts as beyond the high face from
    // + 31 on. The x faces are tried first, so a corner goes to them.
    const bool withinY = roundY >= cy && roundY <= cy + 32;
    const bool withinX = roundX >= cx && roundX <= cx + 32;
    if (prevRoundX >= cx + 31 && withinY) {
        return {true, 0, static_cast<float>(double{y} - cy)};
    }
    if (prevRoundX <= cx && withinY) {
        return {true, 0, static_cast<float>(double{y} - cy)};
    }
    if (prevRoundY <= cy && withinX) {
        return {true, 1, static_cast<float>(double{x} - cx)};
    }
    if (prevRoundY >= cy + 31 && withinX) {
        return {true, 1, static_cast<float>(double{x} - cx)};
    }
    return {};
}

} // namespace corvennel
