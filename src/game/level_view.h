#pragma once

namespace corvennel {

// The drawing that belongs to a level as a whole rather than to one pass.
class LevelView {
  public:
    virtual ~LevelView() = default;

    // Repaints the ceiling and floor backdrop in the level's colour.
    virtual void PaintBackdrop() = 0;
    // Paints the whole level into the hidden overview picture.
    virtual void DrawMiniMap() = 0;
    // Lets go of the texture atlas, then of the frame surface.
    virtual void ReleaseSurfaces() = 0;
};

} // namespace corvennel
