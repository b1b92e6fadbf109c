/*
 * Builds the parts of the running game, connects them and passes the player's commands between
 * them. The game state, the play loop and the settings are shared: the session changes play, the
 * view draws it, and the input calls back into the shell. A setter for an option typically applies
 * it to the part concerned, shows it in the window's menus and stores it for the next start.
 * Commands that may stop or resume play compare its state before and after, for the sounds, and
 * then settle who has the mouse pointer.
 */
#include "shell/game_shell.h"

#include "game/level_list.h"
#include "shell/about_window.h"
#include "shell/controls_dialog.h"
#include "shell/controls_help.h"
#include "shell/levels_dialog.h"
#include "shell/mouse_turning_setting.h"
#include "shell/music_setting.h"
#include "shell/picture_view.h"
#include "shell/sound_settings.h"
#include "shell/view_detail_setting.h"
#include "shell/volume_dialog.h"
#include "shell/window_size_setting.h"

#include <QApplication>
#include <QScreen>

#include <utility>

namespace corvennel {

// Members are initialised in the order the class declares them, whatever the order written here,
// so folders_ and settings_ must be declared ahead of the members built from them. Those use the
// members and not the parameters, which have been moved from by then.
GameShell::GameShell(GameFolders folders, MusicBackend& musicBackend, Dialogs* dialogs,
                     MusicModule::TrackDraw drawTrack, bool musicOn, SettingsFile settings,
                     SoundBackend* soundBackend)
    : folders_(std::move(folders)), settings_(std::move(settings)),
      bindings_(RememberedKeyBindings(settings_)), progressStore_(settings_),
      progress_(progressStore_), music_(musicBackend, folders_.shipped, std::move(drawTrack)),
      sounds_(soundBackend != nullptr ? *soundBackend : silentSound_),
      pictures_(LoadBuiltInPictures()), clock_([this] { loop_.Wake(); }),
      loop_(state_, *this, clock_), window_(std::make_unique<MainWindow>(pictures_, *this)) {
    // The shell's own message boxes need the window and the loop, so they can only be made once
    // both exist. Dialogs passed in stay the caller's and must outlive the shell, which keeps just
    // the pointer.
    if (dialogs == nullptr) {
        messageBoxes_ = std::make_unique<MessageBoxes>(*window_, loop_);
        dialogs = messageBoxes_.get();
    }
    dialogs_ = dialogs;
    loop_.SetListener(&sounds_);
    view_ =
        std::make_unique<GameView>(window_->ClientArea().View(), window_->ClientArea().MiniMap(),
                                   state_, loop_, clock_, folders_.shipped);
    // The session takes references to the view and the dialogs, so both have to be in place before
    // it is made.
    session_ = std::make_unique<GameSession>(
        SessionParts{state_, folders_.levels, *dialogs, *this, *view_, loop_, music_, &progress_});
    input_ = std::make_unique<GameInput>(*window_, window_->ClientArea().View(), bindings_,
                                         KeyCommands{.escape = [this] { Escape(); },
                                                     .pause = [this] { TogglePause(); },
                                                     .enter = [this] { Enter(); },
                                                     .map = [this] { view_->ToggleMap(); },
                                                     .zoomIn = [this] { view_->ZoomMap(1); },
                                                     .zoomOut = [this] { view_->ZoomMap(-1); }});
    view_->Presenter().NoteSightIn(&state_.Explored.Sight());
    endProgram = [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    };
    // Needs the view, the session and the input built above. It also sets the remembered music
    // volume before the music is switched on below.
    ApplyRememberedChoices();

    // The rest of the load step: the title music.
    music_.SetMusicOn(musicOn);
    session_->Startup();
    // Asks the music for its state after start-up instead of repeating musicOn, so the menu shows
    // what really holds.
    window_->ShowMusicOn(music_.MusicOn());
}

GameShell::~GameShell() {
    // The clock's callback reaches into loop_, so waking ends before the members are destroyed.
    clock_.StopWaking();
}

// Passes stored values through the same setters the menus use, so the parts and the menu marks
// agree from the start. The window is opened last, when the view, mouse and sound choices are
// already applied.
void GameShell::ApplyRememberedChoices() {
    SetViewDetail(RememberedViewDetail(settings_));
    view_->Smooth().SetFramesPerSecond(window_->screen()->refreshRate());
    SetSmoothMotion(RememberedSmoothMotion(settings_));
    view_->Presenter().SetFieldOfView(RememberedFieldOfView(settings_));
    view_->Presenter().SetBrightness(RememberedBrightness(settings_));
    SetMouseTurning(RememberedMouseTurning(settings_));
    Mouse().SetSensitivity(RememberedMouseSensitivity(settings_));
    view_->Smooth().framePoseShown = [this](const ViewPose& pose) { sounds_.FollowFrame(pose); };
    SetSoundEffects(RememberedEffectsOn(settings_));
    SetExitCall(RememberedExitCallOn(settings_));
    SetMusicVolume(RememberedMusicVolume(settings_));
    SetEffectsVolume(RememberedEffectsVolume(settings_));
    window_->OpenAtScale(RememberedWindowScale(settings_));
}

void GameShell::ImportLevelNumber(std::int16_t level) {
    session_->ImportLevelNumber(level);
}

void GameShell::Tick() {
    loop_.Tick();
}

bool GameShell::StartTestPlay(const LevelData& level, std::function<void()> onEnded) {
    return session_->StartTestPlay(level, std::move(onEnded));
}

void GameShell::SetMouseTurning(bool on) {
    Mouse().SetOn(on);
    window_->ShowMouseTurning(on);
    // Switching the option during play takes or frees the pointer at once instead of at the next
    // frame.
    HoldPointerWhilePlaying();
    RememberMouseTurning(settings_, on);
}

void GameShell::SetFullScreen(bool on) {
    Mouse().Release(); // taken again at the window's new place
    window_->SetFullScreen(on);
    HoldPointerWhilePlaying();
}

void GameShell::DrawFrame() {
    view_->DrawFrame();
    HoldPointerWhilePlaying(); // back to the game's window after leaving it
}

// Decides from the present state alone whether the mouse is held, so it can be called after any
// change and as often as wanted. DrawFrame repeats it for each frame, which also catches the
// window losing or regaining the focus.
void GameShell::HoldPointerWhilePlaying() {
    // The loop still counts as running for a moment after a pause, until its next wake. With
    // StopFlag set and IsRunning() still true, playing is already false and the pointer is
    // released without delay.
    const bool playing = state_.LevelActive && !state_.StopFlag && loop_.IsRunning();
    const bool focused = window_->FullScreen() || window_->isActiveWindow();
    if (Mouse().On() && playing && focused) {
        Mouse().Grab();
    } else {
        Mouse().Release();
    }
}

void GameShell::ChooseWindowScale(int scale) {
    // A size the window reports as not taken is not stored, so the next start keeps the earlier
    // one.
    if (window_->SetWindowScale(scale)) {
        RememberWindowScale(settings_, scale);
    }
}

void GameShell::SetViewDetail(ViewDetail detail) {
    view_->Presenter().SetDetail(detail);
    window_->ShowViewDetail(detail);
    // At start-up the value comes from the settings themselves, so the two are equal and nothing
    // is written. Only a real change reaches the file.
    if (detail != RememberedViewDetail(settings_)) {
        RememberViewDetail(settings_, detail);
    }
}

void GameShell::SetSmoothMotion(bool on) {
    view_->Smooth().SetOn(on);
    window_->ShowSmoothMotion(on);
    if (on != RememberedSmoothMotion(settings_)) {
        RememberSmoothMotion(settings_, on);
    }
}

void GameShell::ChooseFieldOfView() {
    // The range in the prompt is typed out, while the check and the error message use the
    // constants; a new range has to be entered in both places.
    const auto degrees =
        AskWholeNumber("Field of view in degrees (60 to 110):", "Field of View",
                       view_->Presenter().FieldOfView(), kNarrowestFieldOfView, kWidestFieldOfView);
    if (degrees) {
        view_->Presenter().SetFieldOfView(*degrees);
        RememberFieldOfView(settings_, *degrees);
    }
}

void GameShell::ChooseBrightness() {
    const auto percent = AskWholeNumber(
        "Brightness in percent (50 to 200; 100 as drawn):", "Brightness",
        view_->Presenter().BrightnessPercent(), kDimmestBrightness, kBrightestBrightness);
    if (percent) {
        view_->Presenter().SetBrightness(*percent);
        RememberBrightness(settings_, *percent);
    }
}

// Gives no value both when the question is cancelled and when the answer is refused, and callers
// then leave the setting alone. Only a refusal shows a message: with low 60 and high 110 it asks
// for a whole number from 60 to 110. The question is not put again.
std::optional<int> GameShell::AskWholeNumber(const std::string& prompt, const std::string& title,
                                             int now, int low, int high) {
    const auto answer = dialogs_->AskText(prompt, title, std::to_string(now));
    if (!answer) {
        return std::nullopt;
    }
    const auto value = WholeNumberIn(QString::fromStdString(*answer), low, high);
    if (!value) {
        dialogs_->ShowMessage("Please type a whole number from " + std::to_string(low) + " to " +
                                  std::to_string(high) + ".",
                              title, MessageIcon::None);
    }
    return value;
}

void GameShell::SetSoundEffects(bool on) {
    sounds_.SetEffectsOn(on);
    window_->ShowSoundEffects(on);
    RememberEffectsOn(settings_, on);
}

void GameShell::SetExitCall(bool on) {
    sounds_.SetExitCallOn(on);
    window_->ShowExitCall(on);
    RememberExitCallOn(settings_, on);
}

void GameShell::SetMusicVolume(int volume) {
    // The cast makes this a division of floats: on the scale of 0 to 100, a volume of 50 becomes
    // 0.5.
    music_.SetVolume(static_cast<float>(volume) / kFullVolume);
    RememberMusicVolume(settings_, volume);
}

void GameShell::SetEffectsVolume(int volume) {
    sounds_.SetVolume(static_cast<float>(volume) / kFullVolume);
    RememberEffectsVolume(settings_, volume);
}

void GameShell::ShowVolumeDialog() {
    // Lives until the method returns and so spans all of exec(), which runs an event loop of its
    // own in which timers go on firing.
    const PlayHold hold(loop_);
    VolumeDialog dialog(RememberedMusicVolume(settings_), RememberedEffectsVolume(settings_),
                        window_.get());
    // Heard while the sliders move; kept once the dialog closes, so that a
    // drag is one write of the settings file, not one a step.
    dialog.musicChanged = [this](int volume) {
        music_.SetVolume(static_cast<float>(volume) / kFullVolume);
    };
    dialog.effectsChanged = [this](int volume) {
        sounds_.SetVolume(static_cast<float>(volume) / kFullVolume);
    };
    dialog.exec();
    // The result of exec() is not looked at: however the dialog is closed, its last slider values
    // are applied and stored.
    SetMusicVolume(dialog.MusicVolume());
    SetEffectsVolume(dialog.EffectsVolume());
}

void GameShell::ToggleMusic() {
    session_->ToggleMusic();
    // The menu and the settings both take the state from music_ after the toggle, so neither keeps
    // a copy that could drift from it.
    window_->ShowMusicOn(music_.MusicOn());
    RememberMusicOn(settings_, music_.MusicOn());
}

void GameShell::ShowTitleScreen() {
    // With no highest level on record the player counts as new, and the line offers to start the
    // level instead of continuing it.
    window_->ClientArea().ShowTitleScreen(session_->LevelToContinue(),
                                          !progress_.HighestLevel().has_value());
    Mouse().Release();
}

void GameShell::SetLevelCaption(const std::string& caption) {
    window_->ClientArea().SetLevelCaption(caption);
}

void GameShell::EndProgram() {
    if (endProgram) {
        endProgram();
    }
}

void GameShell::OpenMazeEditor() {
    if (session_->TestPlaying()) {
        session_->EndTestPlay(); // back to the editor that is testing its maze
        return;
    }
    // The session leaves first because directly connected slots run inside the emit, and they
    // should find the game already put aside.
    session_->LeaveForEditor();
    emit mazeEditorRequested();
}

void GameShell::ShowLevelList() {
    const PlayHold hold(loop_);
    LevelsDialog dialog(ListLevels(folders_.levels, folders_.shipped, progress_),
                        state_.CurrentLevel, window_.get());
    // Accepting the dialog with no level chosen changes nothing; the second test also guards the
    // dereference below.
    if (dialog.exec() == QDialog::Accepted && dialog.Chosen()) {
        session_->ImportLevelNumber(*dialog.Chosen());
    }
}

void GameShell::ShowControlsDialog() {
    const PlayHold hold(loop_);
    ControlsDialog dialog(bindings_, window_.get(), Mouse().Sensitivity());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    Mouse().SetSensitivity(dialog.MouseSensitivity());
    // Stores the value read back from the mouse, so the file holds what is in force and not merely
    // what was asked for.
    RememberMouseSensitivity(settings_, Mouse().Sensitivity());
    bindings_ = dialog.Bindings();
    RememberKeyBindings(settings_, bindings_);
    input_->ReleaseKeys(); // a key held now may mean something else
}

void GameShell::ShowControlsHelp() {
    dialogs_->ShowMessage(ControlsHelpText(bindings_), "Controls", MessageIcon::None);
}

void GameShell::ShowAbout() {
    const PlayHold hold(loop_);
    AboutWindow about(window_.get());
    about.exec();
}

bool GameShell::AllowClose() {
    // While the editor tests its maze here, closing goes back to the editor,
    // which holds the unsaved maze.
    if (session_->TestPlaying()) {
        session_->EndTestPlay();
        return false;
    }
    // Closing can be asked for more than once, but the session is shut down a single time. The
    // flag is set before Shutdown() so that a close requested from within it does not start a
    // second one.
    if (!ended_) {
        ended_ = true;
        session_->Shutdown();
    }
    return true;
}

void GameShell::Escape() {
    Mouse().Release(); // the pointer is the player's again
    const bool wasRunning = PlayRunning();
    session_->Escape();
    SoundPlayChange(wasRunning);
}

void GameShell::TogglePause() {
    const bool wasRunning = PlayRunning();
    session_->TogglePause();
    SoundPlayChange(wasRunning);
    Mouse().TakeTurn(); // movement while play stood still turns nothing
    HoldPointerWhilePlaying();
}

bool GameShell::PlayRunning() const {
    // Escape and Pause set StopFlag and the loop ends at its next wake; play
    // has stopped for the player already.
    return loop_.IsRunning() && !state_.StopFlag;
}

// Sounds only a real change while a level is active: running before and not now gives the pause
// sound, the reverse gives the resume sound, and no difference gives none. Callers must read
// PlayRunning() before they let the session act, or there is nothing to compare.
void GameShell::SoundPlayChange(bool wasRunning) {
    const bool running = PlayRunning();
    if (!state_.LevelActive || running == wasRunning) {
        return;
    }
    if (running) {
        sounds_.Resumed();
    } else {
        sounds_.Paused();
    }
}

void GameShell::Enter() {
    const bool wasRunning = PlayRunning();
    // Read before the session acts, because Enter on the title screen starts a level. Play then
    // goes from stopped to running with a level active, which SoundPlayChange would take for a
    // resume, so it is called only if a level was active beforehand.
    const bool levelActive = state_.LevelActive;
    session_->Enter();
    if (levelActive) {
        SoundPlayChange(wasRunning);
    }
    Mouse().TakeTurn();
    HoldPointerWhilePlaying(); // play goes on: the pointer turns again
}

} // namespace corvennel
