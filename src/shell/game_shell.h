#pragma once

#include "game/game_session.h"
#include "game/game_state.h"
#include "game/loop_services.h"
#include "game/play_loop.h"
#include "game/player_progress.h"
#include "game/screen.h"
#include "level/install_folders.h"
#include "music/music_module.h"
#include "shell/built_in_pictures.h"
#include "shell/game_input.h"
#include "shell/game_view.h"
#include "shell/key_bindings.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"
#include "shell/pass_timer.h"
#include "shell/settings_file.h"
#include "shell/settings_progress_store.h"
#include "shell/window_commands.h"
#include "sound/game_sounds.h"
#include "sound/sound_backend.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvennel {

// The game put together: the state of play, its paced loop and clock, the
// session, the music, the player's progress and the one settings file,
// read at start-up, through which every choice is kept. It answers the
// window's menus, shows the game through the window, and hands each pass
// the player's controls and the view to draw.
class GameShell : public QObject, public LoopServices, public Screen, public WindowCommands {
    Q_OBJECT
  public:
    // Starts the game with its textures and music in `folders.shipped`, its
    // levels in `folders.levels` and its choices in `settings`; the title
    // music plays unless `musicOn` is false. `dialogs` answers the message
    // and input boxes; without one the window shows real modal boxes. The
    // effects play through `soundBackend`; without one the game is silent.
    GameShell(GameFolders folders, MusicBackend& musicBackend, Dialogs* dialogs = nullptr,
              MusicModule::TrackDraw drawTrack = {}, bool musicOn = true,
              SettingsFile settings = SettingsFile(), SoundBackend* soundBackend = nullptr);
    ~GameShell() override;

    MainWindow& Window() { return *window_; }
    GameState& State() { return state_; }
    PlayLoop& Loop() { return loop_; }
    const BuiltInPictures& Pictures() const { return pictures_; }
    const GameFolders& Folders() const { return folders_; }

    // Plays level `level` as "Import Level..." would with that number typed.
    void ImportLevelNumber(std::int16_t level);
    // One pass of play now, whatever the pass clock says, unless play is held,
    // stopped or not running. The clock runs the passes as they fall due.
    void Tick();

    // The editor's "Test Play": plays `level` in the game window until Escape
    // or its exit; `onEnded` runs then, the window being on its title screen
    // with no music. False when the level cannot be played.
    bool StartTestPlay(const LevelData& level, std::function<void()> onEnded);
    bool TestPlaying() const { return session_->TestPlaying(); }

    // The keys as bound now; Options > "Controls..." changes and keeps them.
    const KeyBindings& Bindings() const { return bindings_; }
    // Options > "Mouse Turning": on, horizontal mouse movement over the view
    // turns the player, the pointer held while playing (in a window while it
    // has the focus). Kept for the next run.
    void SetMouseTurning(bool on);
    MouseTurning& Mouse() { return input_->Mouse(); }
    // Options > "Full Screen", the pointer grabbed there while the mouse turns.
    void SetFullScreen(bool on);
    // Options > "Detail": the classic view or the high-detail one, kept for
    // the next run.
    ViewDetail Detail() const { return view_->Presenter().Detail(); }
    // Options > "Smooth Motion": the high view drawn at the screen's rate
    // between passes, kept for the next run.
    void SetSmoothMotion(bool on);
    bool SmoothMotion() const { return view_->Smooth().On(); }
    const corvennel::SmoothMotion& Smooth() const { return view_->Smooth(); }
    // Options > "Sound Effects", "Exit Call" and the sliders of "Volume...",
    // each kept for the next run.
    void SetSoundEffects(bool on);
    void SetExitCall(bool on);
    void SetMusicVolume(int volume);
    void SetEffectsVolume(int volume);
    const GameSounds& Sounds() const { return sounds_; }
    Gamepad& Pad() { return input_->Pad(); }
    // One poll of the gamepads, as the gamepad timer gives it.
    void PollGamepad() { input_->PollGamepad(); }

    // What ends the program after the shutdown steps; it quits the application
    // unless replaced (tests record it instead).
    std::function<void()> endProgram;

    // LoopServices
    HeldKeys HeldArrowKeys() override { return input_->Held(); }
    void DrawFrame() override;
    void WinLevel() override { session_->WinLevel(); }

    // Screen
    void ShowTitleScreen() override;
    void ShowPlayScreen() override { window_->ClientArea().ShowPlayScreen(); }
    void SetLevelCaption(const std::string& caption) override;
    void EnableRestart(bool enabled) override { window_->EnableRestart(enabled); }
    void ResizeClientArea() override { window_->ResizeClientArea(); }
    void EndProgram() override;

    // WindowCommands
    void ImportLevel() override { session_->ImportLevel(); }
    void ShowLevelList() override;
    void RestartLevel() override { session_->RestartLevel(); }
    void OpenMazeEditor() override;
    void ToggleMusic() override;
    void PlayAnotherTrack() override { session_->PlayAnotherTrack(); }
    void ChooseWindowScale(int scale) override;
    void ToggleFullScreen() override { SetFullScreen(!window_->FullScreen()); }
    void ShowControlsDialog() override;
    void ToggleMouseTurning() override { SetMouseTurning(!Mouse().On()); }
    void SetViewDetail(ViewDetail detail) override;
    void ToggleSmoothMotion() override { SetSmoothMotion(!SmoothMotion()); }
    void ChooseFieldOfView() override;
    void ChooseBrightness() override;
    // The high view's field of view in degrees and brightness in percent.
    int FieldOfView() const { return view_->Presenter().FieldOfView(); }
    int Brightness() const { return view_->Presenter().BrightnessPercent(); }
    void ToggleSoundEffects() override { SetSoundEffects(!sounds_.EffectsOn()); }
    void ToggleExitCall() override { SetExitCall(!sounds_.ExitCallOn()); }
    void ShowVolumeDialog() override;
    void ShowControlsHelp() override;
    void ShowAbout() override;
    bool AllowClose() override;

  signals:
    // Edit > "Maze Editor" was chosen and play has ended for it; whoever
    // opens the editor connects here.
    void mazeEditorRequested();

  private:
    // The choices kept from the last run, shown and put into effect.
    void ApplyRememberedChoices();
    // Asks for a whole number from `low` to `high`, showing `now`; nothing
    // when cancelled or when the answer is none (the player is told so).
    std::optional<int> AskWholeNumber(const std::string& prompt, const std::string& title, int now,
                                      int low, int high);
    // Holds the pointer while the mouse turns the player in play, in full
    // screen or in a window that has the focus; lets it go otherwise.
    void HoldPointerWhilePlaying();
    // Escape, Pause and Enter, pressed in the window or on a pad.
    void Escape();
    void TogglePause();
    void Enter();
    // The soft sound of play paused or taken up again, when a key changed that.
    void SoundPlayChange(bool wasRunning);
    bool PlayRunning() const;

    GameFolders folders_;
    SettingsFile settings_;
    KeyBindings bindings_;
    SettingsProgressStore progressStore_;
    PlayerProgress progress_;
    GameState state_;
    MusicModule music_;
    SilentSound silentSound_; // the sound of a game without a sound backend
    GameSounds sounds_;
    BuiltInPictures pictures_;
    PassTimer clock_; // wakes the loop when its passes fall due
    PlayLoop loop_;
    // Declared before what draws into its widgets, so that it goes last.
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<MessageBoxes> messageBoxes_;
    Dialogs* dialogs_ = nullptr;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<GameInput> input_;
    bool ended_ = false;
};

} // namespace corvennel
