#pragma once

#include "game/game_session.h"
#include "game/game_state.h"
#include "game/level_view.h"
#include "game/overview_map.h"
#include "game/pass_services.h"
#include "game/play_loop.h"
#include "game/player_progress.h"
#include "game/screen.h"
#include "level/install_folders.h"
#include "music/music_module.h"
#include "render/renderer.h"
#include "shell/built_in_pictures.h"
#include "shell/gamepad.h"
#include "shell/key_bindings.h"
#include "shell/key_repeat_filter.h"
#include "shell/keyboard_state.h"
#include "shell/message_boxes.h"
#include "shell/mouse_turning.h"
#include "shell/settings_file.h"
#include "shell/settings_progress_store.h"
#include "shell/smooth_motion.h"
#include "shell/view_detail_setting.h"
#include "shell/view_presenter.h"
#include "surface/surface24.h"

#include <QMainWindow>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAction;
class QLabel;
class QMenu;

namespace corvennel {

class PassTimer;
class PictureView;
class PixelScaler;

// frmMain: the game's window. It owns the game for the whole run: the state
// of play, the renderer and its surfaces, the overview, the music and the
// paced game loop. Its menus and keys call the game session; the session
// shows and asks through this window.
class MainWindow : public QMainWindow, public Screen, public LevelView {
    Q_OBJECT
  public:
    // Starts the game with its textures and music in `folders.shipped` and its
    // levels in `folders.levels`; the title music plays unless `musicOn` is
    // false. `dialogs` answers the message and input boxes; without one the
    // window shows real modal boxes.
    MainWindow(GameFolders folders, MusicBackend& musicBackend, Dialogs* dialogs = nullptr,
               MusicModule::TrackDraw drawTrack = {}, bool musicOn = true);
    ~MainWindow() override;

    GameState& State() { return *state_; }
    PlayLoop& Loop() { return *loop_; }
    const BuiltInPictures& Pictures() const { return pictures_; }
    const GameFolders& Folders() const { return folders_; }

    // Plays level `level` as "Import Level..." would with that number typed.
    void ImportLevelNumber(std::int16_t level);

    // One pass of play now, whatever the pass clock says, unless play is held,
    // stopped or not running. The clock runs the passes as they fall due.
    void Tick();

    // The editor's "Test Play": plays `level` in this window until Escape or
    // its exit; `onEnded` runs then, this window being on its title screen
    // with no music. False when the level cannot be played.
    bool StartTestPlay(const LevelData& level, std::function<void()> onEnded);
    bool TestPlaying() const { return session_->TestPlaying(); }

    // Options > "Window Size": shows the client area `scale` (1 to 3) times as
    // large, leaving full screen, and keeps the choice for the next run. A
    // size the screen cannot hold is refused.
    void ChooseWindowScale(int scale);
    int WindowScale() const { return windowScale_; }
    // Options > "Full Screen": the client area scaled by the largest whole
    // number that fits the screen, centred on black, without the menus.
    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }

    // The keys as bound now; Options > "Controls..." changes and keeps them.
    const KeyBindings& Bindings() const { return bindings_; }
    // Options > "Mouse Turning": on, horizontal mouse movement over the view
    // turns the player, the pointer grabbed in full screen. Kept for the next run.
    void SetMouseTurning(bool on);
    MouseTurning& Mouse() { return *mouse_; }
    // Options > "Detail": the classic view or the high-detail one, kept for
    // the next run. "Smooth Motion" can be had with High only.
    void SetViewDetail(ViewDetail detail);
    ViewDetail Detail() const { return presenter_->Detail(); }
    // Options > "Smooth Motion": the high view drawn at the screen's rate
    // between passes, kept for the next run.
    void SetSmoothMotion(bool on);
    bool SmoothMotion() const { return smooth_->On(); }
    const corvennel::SmoothMotion& Smooth() const { return *smooth_; }
    Gamepad& Pad() { return *gamepad_; }
    // One poll of the gamepads, as the window's gamepad timer gives it.
    void PollGamepad();

    // What ends the program after the shutdown steps; it quits the application
    // unless replaced (tests record it instead).
    std::function<void()> endProgram;
    // Told whether music is on each time Options > "Music" switches it.
    std::function<void(bool)> musicSwitched;

    // Screen
    void ShowTitleScreen() override;
    void ShowPlayScreen() override;
    void SetLevelCaption(const std::string& caption) override;
    void EnableRestart(bool enabled) override;
    void ResizeClientArea(int width, int height) override;
    void EndProgram() override;

    // LevelView
    void PaintBackdrop() override;
    void DrawMiniMap() override;
    void ReleaseSurfaces() override;

  signals:
    // Edit > "Maze Editor" was chosen and play has ended for it; whoever
    // opens the editor connects here.
    void mazeEditorRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    class Passes;

    void BuildMenus();
    void BuildWindowSizeMenu(QMenu* options);
    void ShowWindowSizeChoices();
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
    void OpenMazeEditor();
    void ShowAbout();
    void ShowControlsHelp();
    void ShowControlsDialog();
    void ShowLevelList();
    void Escape();
    void Enter();
    void TogglePause();
    void BuildContinueLine(QWidget* client);
    void BuildControlsItems(QMenu* options);
    void BuildDetailItems(QMenu* options);
    void ShowDetailChoices();
    void ToggleMusic();
    // The picture after the passes, which the loop asks for through Passes.
    void DrawFrame();
    void UpdateOverview();

    GameFolders folders_;
    // The settings file, the keys, and the progress kept in it.
    std::unique_ptr<SettingsFile> settings_;
    KeyBindings bindings_;
    std::unique_ptr<SettingsProgressStore> progressStore_;
    std::unique_ptr<PlayerProgress> progress_;
    std::unique_ptr<GameState> state_;
    OverviewMap overview_;
    Surface24 shownMiniMap_;
    // The player's cell the overview shows; none until drawn for this level.
    std::optional<std::pair<std::int16_t, std::int16_t>> overviewCell_;
    MusicModule music_;
    BuiltInPictures pictures_;
    std::unique_ptr<Passes> passes_;
    std::unique_ptr<PassTimer> clock_; // wakes the loop when its passes fall due
    std::unique_ptr<PlayLoop> loop_;
    std::unique_ptr<MessageBoxes> messageBoxes_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<KeyboardState> keyboard_;
    std::unique_ptr<KeyRepeatFilter> keyRepeats_;
    std::unique_ptr<MouseTurning> mouse_;
    std::unique_ptr<Gamepad> gamepad_;
    Dialogs* dialogs_ = nullptr;
    QTimer gamepadTimer_;
    bool ended_ = false;
    int windowScale_ = 1;
    bool fullScreen_ = false;
    // Where the window's inside was before full screen, and its frame then.
    QPoint windowedCorner_;
    QMargins windowedFrame_;

    // The controls the game changes while it runs; their object names are
    // the ones the game knows them by (see the glossary).
    QAction* restartItem_ = nullptr;                  // mnuRestart
    QAction* musicItem_ = nullptr;                    // mnuMusic
    QAction* sizeItems_[3] = {};                      // mnuSize1 to mnuSize3
    QAction* fullScreenItem_ = nullptr;               // mnuFullScreen
    QWidget* client_ = nullptr;                       // clientArea
    PixelScaler* scaler_ = nullptr;                   // shows the client area at the chosen scale
    PictureView* view_ = nullptr;                     // pctView
    QLabel* titlePicture_ = nullptr;                  // picTitle
    QLabel* inventory_ = nullptr;                     // picInventory
    QLabel* levelCaption_ = nullptr;                  // lblLevel
    QLabel* continueLine_ = nullptr;                  // lblContinue, under the title picture
    QAction* mouseItem_ = nullptr;                    // mnuMouseTurning
    QAction* classicItem_ = nullptr;                  // mnuDetailClassic
    QAction* highItem_ = nullptr;                     // mnuDetailHigh
    QAction* smoothItem_ = nullptr;                   // mnuSmoothMotion
    std::unique_ptr<ViewPresenter> presenter_;        // what the 3D view shows
    std::unique_ptr<corvennel::SmoothMotion> smooth_; // frames between passes
    PictureView* miniMap_ = nullptr;                  // PMiniMapArea, inside PMiniMap's border
};

} // namespace corvennel
