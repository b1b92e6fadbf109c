#pragma once

#include <string>

namespace corvennel {

// What the game's rules change on the main window itself.
class Screen {
  public:
    virtual ~Screen() = default;

    // The title picture covers the 3D view and the play panel is hidden.
    virtual void ShowTitleScreen() = 0;
    // The 3D view and the play panel with the overview and the level caption show.
    virtual void ShowPlayScreen() = 0;
    // The caption above the overview, such as "Exploring Level 1...".
    virtual void SetLevelCaption(const std::string& caption) = 0;
    // Enables or disables File > "Restart Level".
    virtual void EnableRestart(bool enabled) = 0;
    // Gives the window's client area its size for play again.
    virtual void ResizeClientArea() = 0;
    // Ends the program at once: every window goes.
    virtual void EndProgram() = 0;
};

} // namespace corvennel
