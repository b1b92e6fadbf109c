#pragma once

#include "shell/view_detail_setting.h"

namespace corvennel {

// What the game window's menus and its close ask of the game. The window
// only shows and forwards; whoever owns the game answers.
class WindowCommands {
  public:
    virtual ~WindowCommands() = default;

    // File menu.
    virtual void ImportLevel() = 0;
    virtual void ShowLevelList() = 0;
    virtual void RestartLevel() = 0;
    // Edit > "Maze Editor".
    virtual void OpenMazeEditor() = 0;
    // Options menu.
    virtual void ToggleMusic() = 0;
    virtual void PlayAnotherTrack() = 0;
    virtual void ChooseWindowScale(int scale) = 0;
    virtual void ToggleFullScreen() = 0;
    virtual void ShowControlsDialog() = 0;
    virtual void ToggleMouseTurning() = 0;
    virtual void SetViewDetail(ViewDetail detail) = 0;
    virtual void ToggleSmoothMotion() = 0;
    virtual void ChooseFieldOfView() = 0;
    virtual void ChooseBrightness() = 0;
    virtual void ToggleSoundEffects() = 0;
    virtual void ToggleExitCall() = 0;
    virtual void ShowVolumeDialog() = 0;
    // Help menu.
    virtual void ShowControlsHelp() = 0;
    virtual void ShowAbout() = 0;
    // The window is being closed: false keeps it open.
    virtual bool AllowClose() = 0;
};

} // namespace corvennel
