#pragma once

namespace corvennel {

// Where the picture of play goes once the passes due have run: the window
// draws the 3D view from the player's pose and moves the overview to the
// player's cell. Passes never draw, so however many run at once, one
// picture shows the last of them.
class FrameSink {
  public:
    virtual ~FrameSink() = default;

    // Draws and shows the view and the overview as play stands now.
    virtual void DrawFrame() = 0;
};

} // namespace corvennel
