/*
 * Carries play between the title screen, a running level, stopped play and a test from the editor.
 * A level change loads the grid, then goes through EnterLoadedLevel and SetupGame, which starts
 * the loop; a failure raises StopFlag and returns to the title screen. LevelActive, StopFlag and
 * stopNoted_ together tell running play from play that can be resumed, while a held testLevel_
 * marks a test, which skips the finish times and progress kept for ordinary levels.
 */
#include "game/game_session.h"

#include "game/game_pass.h"
#include "game/level_number.h"
#include "game/load_level.h"
#include "game/play_time.h"
#include "level/level_fingerprint.h"
#include "platform/utf8_path.h"

#include <limits>
#include <optional>
#include <utility>

namespace corvennel {

std::string LevelCaption(std::int16_t level) {
    return "Exploring Level " + std::to_string(level) + "...";
}

namespace {

// Why the text typed into the level box names no level, in words for the "Oops!" box.
std::string NotALevelNumber(const std::string& typed) {
    // An empty answer has no such character either, so it gets the same words as one made of
    // blanks.
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        return "No level number was typed.";
    }
    return "\"" + typed + "\" is not a level number from -32768 to 32767.";
}

// Why a level that loaded cannot be played: its music track failed to load.
std::string TrackFailure(const std::filesystem::path& track) {
    return "Its music " + Utf8Of(track.filename()) + " cannot be played.";
}

} // namespace

GameSession::GameSession(SessionParts parts) : parts_(parts) {}

void GameSession::Startup() {
    // A title track that cannot be loaded leaves the game silent, not broken.
    parts_.music.StartStartupMusic();
    parts_.screen.ShowTitleScreen();
    parts_.screen.EnableRestart(false);
}

void GameSession::SetupGame() {
    parts_.view.PaintBackdrop();
    parts_.view.DrawMiniMap();
    parts_.screen.ResizeClientArea();
    // BeginPlay clears StopFlag and resets the position and pass count, so it has to run before
    // the loop starts.
    BeginPlay(parts_.state);
    parts_.loop.Start();
}

void GameSession::SetLevelActive() {
    if (!parts_.state.LevelActive) {
        parts_.state.LevelActive = true;
        parts_.screen.EnableRestart(true);
    }
}

// False means that the music did not start: the caption and play screen have changed by then, but
// no level start is noted, and the caller has to bring the title screen back.
bool GameSession::EnterLoadedLevel() {
    stopNoted_ = false;
    parts_.screen.SetLevelCaption(LevelCaption(parts_.state.CurrentLevel));
    parts_.screen.ShowPlayScreen();
    if (!parts_.music.StartLevelMusic()) {
        return false;
    }
    SetLevelActive();
    NoteLevelStarted();
    SetupGame();
    return true;
}

void GameSession::NoteLevelStarted() {
    const std::int16_t level = parts_.state.CurrentLevel;
    fingerprint_ = LevelFingerprint(parts_.levels.Find(level, LevelNameSpelling::Game));
    if (parts_.progress != nullptr) {
        parts_.progress->LevelStarted(level);
    }
}

void GameSession::ShowFinishTime() {
    if (parts_.progress == nullptr || !fingerprint_) {
        return;
    }
    const std::int64_t passes = parts_.state.PassesPlayed;
    const std::optional<std::int64_t> best = parts_.progress->BestTime(*fingerprint_);
    std::string caption =
        "Level " + std::to_string(parts_.state.CurrentLevel) + " in " + PlayTimeText(passes);
    switch (parts_.progress->RecordFinish(*fingerprint_, passes)) {
    case FinishRecord::NewBestKept: caption += ": a new best time!"; break;
    case FinishRecord::NewBestNotKept: caption += ": a new best time, but it was not saved"; break;
    case FinishRecord::NoNewBest:
        if (best) {
            caption += " (best " + PlayTimeText(*best) + ")";
        }
        break;
    }
    parts_.screen.SetLevelCaption(caption);
}

// Leaves StopFlag as it is, so the callers raise it first; without that a running loop would go on
// behind the title screen.
void GameSession::ReturnToTitle() {
    parts_.screen.ShowTitleScreen();
    parts_.music.StartTitleMusic();
    parts_.state.LevelActive = false;
    parts_.screen.EnableRestart(false);
}

void GameSession::WinLevel() {
    if (TestPlaying()) {
        parts_.dialogs.ShowMessage("You reached the exit.", kProgramName, MessageIcon::None);
        EndTestPlay();
        return;
    }
    GameState& state = parts_.state;
    // Has to come before the next level is entered, which replaces both CurrentLevel and the
    // fingerprint the time is kept under.
    ShowFinishTime();
    parts_.dialogs.ShowMessage("Congratulations, you passed this level!", kProgramName,
                               MessageIcon::None);
    // 32767 is the highest number the type holds, so there is no next level to count to and play
    // ends at the title screen.
    if (state.CurrentLevel == std::numeric_limits<std::int16_t>::max()) {
        WinFailure();
        return;
    }
    ++state.CurrentLevel;
    if (!LoadLevel(state, parts_.levels, state.CurrentLevel)) {
        state.CurrentLevel = 1;
        LoadLevel(state, parts_.levels, 1);
    }
    if (!EnterLoadedLevel()) {
        WinFailure();
    }
}

void GameSession::WinFailure() {
    parts_.state.StopFlag = true;
    ReturnToTitle();
}

void GameSession::ImportFailure(std::int16_t level, const std::string& cause) {
    parts_.dialogs.ShowMessage("Cannot load level " + std::to_string(level) + ".\n" + cause,
                               "Oops!", MessageIcon::Information);
    parts_.state.StopFlag = true;
    ReturnToTitle();
}

void GameSession::ImportLevel() {
    if (TestPlaying()) {
        return; // the test ends first, back in the editor
    }
    const std::optional<std::string> answer =
        parts_.dialogs.AskText("Please type in a level:", "Change Level", "1");
    if (!answer) {
        return; // a cancelled box changes nothing and a running game goes on
    }
    const std::optional<std::int16_t> level = ParseLevelNumber(*answer);
    if (!level) {
        // Text that is no number is reported as level 0, so typing abc shows "Cannot load level
        // 0." above the sentence quoting it.
        ImportFailure(0, NotALevelNumber(*answer));
        return;
    }
    ImportLevelNumber(*level);
}

void GameSession::ImportLevelNumber(std::int16_t level) {
    GameState& state = parts_.state;
    // CurrentLevel can keep its number on the title screen and while play is stopped, so a match
    // alone is not enough: the same level asked for then starts afresh.
    if (level == state.CurrentLevel && PlayingNow()) {
        return; // the running game goes on
    }
    LevelFileError error;
    if (!LoadLevel(state, parts_.levels, level, &error)) {
        ImportFailure(level, LevelFileErrorSentence(error));
        return;
    }
    // Set only after the load, so a level that fails to load leaves the old number;
    // EnterLoadedLevel reads it for the caption and the fingerprint.
    state.CurrentLevel = level;
    if (!EnterLoadedLevel()) {
        ImportFailure(level, TrackFailure(parts_.music.FailedTrack()));
    }
}

bool GameSession::PlayingNow() const {
    return parts_.state.LevelActive && !parts_.state.StopFlag && parts_.loop.IsRunning();
}

void GameSession::RestartLevel() {
    if (!parts_.state.LevelActive) {
        return; // the menu item is disabled then
    }
    if (TestPlaying()) {
        LoadLevelData(parts_.state, *testLevel_);
    } else {
        LoadLevel(parts_.state, parts_.levels, parts_.state.CurrentLevel);
        // The file may have changed since the level started.
        fingerprint_ = LevelFingerprint(
            parts_.levels.Find(parts_.state.CurrentLevel, LevelNameSpelling::Game));
    }
    if (stopNoted_) {
        stopNoted_ = false;
        parts_.screen.SetLevelCaption(PlayCaption());
    }
    SetupGame();
}

void GameSession::Escape() {
    parts_.state.StopFlag = true;
    // Ending a test clears LevelActive through LeaveForEditor, so the note below is meant for
    // ordinary levels.
    EndTestPlay();
    if (parts_.state.LevelActive) {
        StopWithNote(" stopped: press Enter or P to go on.");
    }
}

void GameSession::TogglePause() {
    if (PlayingNow()) {
        parts_.state.StopFlag = true;
        StopWithNote(" paused: press P or Enter to go on.");
    } else {
        Resume();
    }
}

void GameSession::StopWithNote(const std::string& note) {
    const std::string what =
        TestPlaying() ? "Test play" : "Level " + std::to_string(parts_.state.CurrentLevel);
    parts_.screen.SetLevelCaption(what + note);
    stopNoted_ = true;
}

std::string GameSession::PlayCaption() const {
    return TestPlaying() ? "Testing the maze..." : LevelCaption(parts_.state.CurrentLevel);
}

void GameSession::Resume() {
    // StopFlag alone does not show that play can go on, since failures raise it too; stopNoted_ is
    // set only by StopWithNote.
    if (!parts_.state.LevelActive || !parts_.state.StopFlag || !stopNoted_) {
        return; // only play stopped by Escape or Pause goes on
    }
    stopNoted_ = false;
    parts_.screen.SetLevelCaption(PlayCaption());
    // BeginPlay is not called here, so the position, the pass count and the explored cells carry
    // on.
    parts_.state.StopFlag = false;
    parts_.loop.Start();
}

void GameSession::Enter() {
    if (!parts_.state.LevelActive) {
        ImportLevelNumber(LevelToContinue());
    } else {
        Resume();
    }
}

std::int16_t GameSession::LevelToContinue() const {
    return parts_.progress != nullptr ? parts_.progress->LevelToContinue() : 1;
}

void GameSession::Shutdown() {
    parts_.loop.Stop();
    parts_.music.MusicClose();
    parts_.view.ReleaseSurfaces();
    parts_.screen.EndProgram();
}

void GameSession::LeaveForEditor() {
    GameState& state = parts_.state;
    state.CurrentLevel = 0;
    parts_.screen.EnableRestart(false);
    state.LevelActive = false;
    parts_.screen.ShowTitleScreen();
    // The music stays off until a level starts or the music is switched on again.
    parts_.music.MusicStop();
    parts_.music.MusicClose();
    state.StopFlag = true; // a running game loop ends
}

bool GameSession::StartTestPlay(const LevelData& level, std::function<void()> onEnded) {
    if (!LoadLevelData(parts_.state, level)) {
        return false;
    }
    // Both members are set before the music step, because EndTestPlay does nothing without
    // testLevel_ and would then not call onEnded. RestartLevel reloads the maze from this copy,
    // whatever happens to the caller's own.
    testLevel_ = std::make_unique<const LevelData>(level);
    onTestPlayEnded_ = std::move(onEnded);
    stopNoted_ = false;
    parts_.screen.SetLevelCaption("Testing the maze...");
    parts_.screen.ShowPlayScreen();
    if (!parts_.music.StartLevelMusic()) {
        EndTestPlay();
        // Still true: the test began and has ended through onEnded, whereas false tells the caller
        // that no test started.
        return true;
    }
    SetLevelActive();
    SetupGame();
    return true;
}

void GameSession::EndTestPlay() {
    if (!TestPlaying()) {
        return;
    }
    // Reset first, so that TestPlaying is already false for whatever LeaveForEditor and the
    // callback set off, and a nested EndTestPlay returns at once.
    testLevel_.reset();
    LeaveForEditor();
    // The exchange empties the member before the call, so a callback that starts another test does
    // not have its new onEnded wiped afterwards.
    if (const auto ended = std::exchange(onTestPlayEnded_, nullptr)) {
        ended();
    }
}

void GameSession::ToggleMusic() {
    parts_.music.ToggleMusic(parts_.state.LevelActive);
}

void GameSession::PlayAnotherTrack() {
    parts_.music.PlayAnotherTrack();
}

} // namespace corvennel
