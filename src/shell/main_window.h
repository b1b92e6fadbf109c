#pragma once

#include "shell/built_in_pictures.h"
#include "shell/game_client_area.h"
#include "shell/view_detail_setting.h"

#include <QMainWindow>

class QAction;
class QMenu;

namespace corvennel {

class PixelScaler;
class WindowCommands;

// frmMain: the game's window. It keeps its widgets, its menus and its size;
// every menu item and the close ask `commands`, and the game shows itself
// through the functions below.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the menus and the client area from `pictures`, at 1x until
    // OpenAtScale.
    MainWindow(const BuiltInPictures& pictures, WindowCommands& commands);

    // What shows below the menus: the title or play screen with the 3D view
    // and the overview.
    GameClientArea& ClientArea() { return *client_; }
    // Enables or disables File > "Restart Level".
    void EnableRestart(bool enabled);
    // Gives the client area its size for play again, at the chosen scale.
    void ResizeClientArea();

    // The check marks of Options > "Music", "Mouse Turning", "Detail" and
    // "Smooth Motion"; "Field of View..." and "Brightness..." can be had with
    // High detail only.
    void ShowMusicOn(bool on);
    void ShowMouseTurning(bool on);
    void ShowViewDetail(ViewDetail detail);
    void ShowSmoothMotion(bool on);
    // The check marks of Options > "Sound Effects" and "Exit Call".
    void ShowSoundEffects(bool on);
    void ShowExitCall(bool on);

    // The first size: `scale`, or the largest smaller one the screen holds.
    void OpenAtScale(int scale);
    // Options > "Window Size": shows the client area `scale` (1 to 3) times
    // as large, leaving full screen. False, changing nothing, when the screen
    // cannot hold that size.
    bool SetWindowScale(int scale);
    int WindowScale() const { return windowScale_; }
    // Options > "Full Screen": the client area scaled by the largest whole
    // number that fits the screen, centred on black, without the menus.
    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildFileMenu();
    void BuildOptionsMenu();
    void BuildHelpMenu();
    void BuildWindowSizeMenu(QMenu* options);
    void BuildControlsItems(QMenu* options);
    void BuildDetailItems(QMenu* options);
    void BuildSoundItems(QMenu* options);
    void ShowWindowSizeChoices();
    void ShowDetailChoices();
    // Sizes the window for the chosen scale or full screen around the client area.
    void ApplyWindowSize();
    // Brings the windowed window back onto the screen after a size change:
    // to its place before full screen when `fromFullScreen`.
    void ReturnOnScreen(bool fromFullScreen);
    QSize ScreenSpace() const;

    WindowCommands& commands_;
    int windowScale_ = 1;
    bool fullScreen_ = false;
    ViewDetail detail_ = ViewDetail::Classic; // the detail the check marks show
    // Where the window's inside was before full screen, and its frame then.
    QPoint windowedCorner_;
    QMargins windowedFrame_;

    // The controls the game changes while it runs; their object names are
    // the ones the game knows them by (see the glossary).
    QAction* restartItem_ = nullptr;     // mnuRestart
    QAction* musicItem_ = nullptr;       // mnuMusic
    QAction* sizeItems_[3] = {};         // mnuSize1 to mnuSize3
    QAction* fullScreenItem_ = nullptr;  // mnuFullScreen
    QAction* mouseItem_ = nullptr;       // mnuMouseTurning
    QAction* classicItem_ = nullptr;     // mnuDetailClassic
    QAction* highItem_ = nullptr;        // mnuDetailHigh
    QAction* smoothItem_ = nullptr;      // mnuSmoothMotion
    QAction* fieldOfViewItem_ = nullptr; // mnuFieldOfView, High only
    QAction* brightnessItem_ = nullptr;  // mnuBrightness, High only
    QAction* effectsItem_ = nullptr;     // mnuSoundEffects
    QAction* exitCallItem_ = nullptr;    // mnuExitCall
    GameClientArea* client_ = nullptr;   // clientArea
    PixelScaler* scaler_ = nullptr;      // shows the client area at the chosen scale
};

} // namespace corvennel
