#pragma once

#include "level/level_grid.h"
#include "render/cell_sight.h"
#include "render/view_pose.h"

#include <array>
#include <cstdint>

namespace corvennel {

// What the player has found of the level being played: the cells seen (the
// view's rays reached them) and the cells walked, the trail. Kept for one
// start of play; a new level or a restart begins afresh.
class ExploredLevel {
  public:
    // Forgets everything: a new start of play.
    void Clear();

    // Follows one pass: the cell the player stands in is walked, and what
    // the classic view's rays reach from `pose` is seen.
    void FollowPass(const ViewPose& pose, const LevelGrid& grid);

    // Where the renderers note what they reach.
    CellSight& Sight() { return sight_; }

    // Whether cell (x, y) was seen or walked; false outside the grid.
    bool Seen(int x, int y) const { return sight_.Seen(x, y) || Walked(x, y); }
    // Whether the player stood in cell (x, y).
    bool Walked(int x, int y) const {
        return LevelGrid::Contains(x, y) && walked_[static_cast<std::size_t>(x * kGridSize + y)];
    }

  private:
    CellSight sight_;
    std::array<bool, kGridSize * kGridSize> walked_{};
};

} // namespace corvennel
