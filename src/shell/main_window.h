#pragma once

#include "shell/built_in_pictures.h"
#include "shell/view_detail_setting.h"

#include <QMainWindow>

#include <cstdint>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace corvennel {

class PictureView;
class PixelScaler;
class WindowCommands;

// frmMain: the game's window. It keeps its widgets, its menus and its size;
// every menu item and the close ask `commands`, and the game shows itself
// through the functions below.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the menus and the client area from `pictures`, on the title
    // screen at 1x until OpenAtScale.
    MainWindow(const BuiltInPictures& pictures, WindowCommands& commands);

    // pctView, the 3D view, and PMiniMapArea, the overview inside its border.
    PictureView& View() { return *view_; }
    PictureView& MiniMap() { return *miniMap_; }

    // The title picture over the view, saying which level Enter starts:
    // `level`, the first one when `firstTime`.
    void ShowTitleScreen(std::int16_t level, bool firstTime);
    // The view and the inventory with the overview and the level caption.
    void ShowPlayScreen();
    void SetLevelCaption(const std::string& caption);
    // Enables or disables File > "Restart Level".
    void EnableRestart(bool enabled);
    // Gives the client area its size for play again, at the chosen scale.
    void ResizeClientArea();

    // The check marks of Options > "Music", "Mouse Turning", "Detail" and
    // "Smooth Motion"; "Smooth Motion" can be had with High detail only.
    void ShowMusicOn(bool on);
    void ShowMouseTurning(bool on);
    void ShowViewDetail(ViewDetail detail);
    void ShowSmoothMotion(bool on);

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
    void ShowWindowSizeChoices();
    void ShowDetailChoices();
    // Sizes the window for the chosen scale or full screen around the client area.
    void ApplyWindowSize();
    // Brings the windowed window back onto the screen after a size change:
    // to its place before full screen when `fromFullScreen`.
    void ReturnOnScreen(bool fromFullScreen);
    QSize ScreenSpace() const;
    void BuildClientArea();
    QWidget* BuildClient();
    void BuildView(QWidget* client);
    void BuildInventory(QWidget* client);
    void BuildMiniMap(QWidget* inventory);
    void BuildContinueLine(QWidget* client);

    const BuiltInPictures& pictures_;
    WindowCommands& commands_;
    int windowScale_ = 1;
    bool fullScreen_ = false;
    ViewDetail detail_ = ViewDetail::Classic; // the detail the check marks show
    // Where the window's inside was before full screen, and its frame then.
    QPoint windowedCorner_;
    QMargins windowedFrame_;

    // The controls the game changes while it runs; their object names are
    // the ones the game knows them by (see the glossary).
    QAction* restartItem_ = nullptr;    // mnuRestart
    QAction* musicItem_ = nullptr;      // mnuMusic
    QAction* sizeItems_[3] = {};        // mnuSize1 to mnuSize3
    QAction* fullScreenItem_ = nullptr; // mnuFullScreen
    QAction* mouseItem_ = nullptr;      // mnuMouseTurning
    QAction* classicItem_ = nullptr;    // mnuDetailClassic
    QAction* highItem_ = nullptr;       // mnuDetailHigh
    QAction* smoothItem_ = nullptr;     // mnuSmoothMotion
    QWidget* client_ = nullptr;         // clientArea
    PixelScaler* scaler_ = nullptr;     // shows the client area at the chosen scale
    PictureView* view_ = nullptr;       // pctView
    QLabel* titlePicture_ = nullptr;    // picTitle
    QLabel* inventory_ = nullptr;       // picInventory
    QLabel* levelCaption_ = nullptr;    // lblLevel
    QLabel* continueLine_ = nullptr;    // lblContinue, under the title picture
    PictureView* miniMap_ = nullptr;    // PMiniMapArea, inside PMiniMap's border
};

} // namespace corvennel
