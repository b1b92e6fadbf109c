#include "sound/exit_call.h"

#include "level/world_units.h"

#include <cmath>

namespace corvennel {

namespace {

// The middle of a cell in world units: a cell holds the coordinates that
// round into 32x to 32x + 31.
float CellCentre(int cell) {
    return static_cast<float>(cell * kCellSize + kCellSize / 2);
}

} // namespace

float ExitCallGain(int pathCells) {
    if (pathCells < 0 || pathCells >= kExitCallReachCells) {
        return 0;
    }
    const float left = 1.0f - static_cast<float>(pathCells) / kExitCallReachCells;
    return left * left;
}

ExitCallPlacement PlaceExitCall(const ExitDistances& distances, float playerX, float playerY) {
    const auto cellX = static_cast<int>(CellHolding(playerX));
    const auto cellY = static_cast<int>(CellHolding(playerY));
    const int path = distances.At(cellX, cellY);
    const float gain = ExitCallGain(path);
    if (gain <= 0) {
        return {.pathCells = path};
    }
    // On the exit itself the call comes from its middle.
    const GridCell toward = distances.StepTowardExit(cellX, cellY).value_or(GridCell{cellX, cellY});
    const double dx = CellCentre(toward.x) - playerX;
    const double dy = CellCentre(toward.y) - playerY;
    const double length = std::hypot(dx, dy);
    ExitCallPlacement placement{
        .audible = true, .x = playerX, .y = playerY, .gain = gain, .pathCells = path};
    if (length > 0) {
        placement.x = static_cast<float>(playerX + dx / length * kExitCallOffset);
        placement.y = static_cast<float>(playerY + dy / length * kExitCallOffset);
    }
    return placement;
}

} // namespace corvennel
