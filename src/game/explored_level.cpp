/*
 * Records, pass by pass, where the player has stood and what the view's rays have reached.
 */
#include "game/explored_level.h"

#include "level/world_units.h"
#include "render/ray_cast.h"

namespace corvennel {

void ExploredLevel::Clear() {
    sight_.Clear();
    walked_.fill(false);
}

void ExploredLevel::FollowPass(const ViewPose& pose, const LevelGrid& grid) {
    const std::int64_t x = CellHolding(pose.PlayerX);
    const std::int64_t y = CellHolding(pose.PlayerY);
    // A position outside the grid leaves no trail, but its sight is still noted below.
    if (LevelGrid::Contains(x, y)) {
        // The index, x times kGridSize plus y, must match the one Walked reads with.
        walked_[static_cast<std::size_t>(x * kGridSize + y)] = true;
    }
    NoteWallSight(pose, grid, sight_);
}

} // namespace corvennel
