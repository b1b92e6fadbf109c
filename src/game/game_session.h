#pragma once

#include "game/dialogs.h"
#include "game/game_state.h"
#include "game/level_view.h"
#include "game/play_loop.h"
#include "game/player_progress.h"
#include "game/screen.h"
#include "level/level_data.h"
#include "level/level_folders.h"
#include "music/music_module.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvennel {

// The program's name: the main window's caption and the title of its plain messages.
inline constexpr const char* kProgramName = "Corvennel";

// "Exploring Level 7..." for level 7.
std::string LevelCaption(std::int16_t level);

// Everything a session works through.
struct SessionParts {
    GameState& state;
    LevelFolders levels; // where the level files lie
    Dialogs& dialogs;
    Screen& screen;
    LevelView& view;
    PlayLoop& loop;
    MusicModule& music;
    // What the player has done across runs; without it nothing is kept.
    PlayerProgress* progress = nullptr;
};

// How play moves from level to level and what the main window's game commands
// do: winning a level, importing one by number, restarting it, and the end of
// the program. Every rule lives here; the window only shows and asks.
class GameSession {
  public:
    explicit GameSession(SessionParts parts);

    // The music at startup: the title track, with no stop or close first. The
    // window then opens on the title screen with "Restart Level" disabled.
    void Startup();

    // Starts play on the level now in GameGrid: backdrop, overview, the player
    // on the entrance, the client area, StopFlag clear, and the loop running.
    void SetupGame();

    // The player stands on the exit: congratulate, then the next level, or
    // level 1 after the last one.
    void WinLevel();
    // File > "Import Level...": asks for a number and plays that level.
    void ImportLevel();
    // "Import Level..." with `level` already typed (the command line's --level):
    // the same steps, and the same "Cannot load level" failure path. Starts
    // `level` whenever it exists, level 0 and the level last played included;
    // only the level being played at this moment is left to go on.
    void ImportLevelNumber(std::int16_t level);
    // File > "Restart Level": the same level afresh from its entrance.
    void RestartLevel();
    // Escape: the running loop ends after its pass; the play screen stays,
    // its caption saying how play goes on.
    void Escape();
    // The Pause key: play stops where it is, the caption saying so, or goes
    // on when it was stopped.
    void TogglePause();
    // Play stopped by Escape or Pause goes on where it stopped.
    void Resume();
    // Enter: on the title screen, plays the level last played (level 1 the
    // first time); while play is stopped, resumes it.
    void Enter();
    // The level Enter on the title screen starts.
    std::int16_t LevelToContinue() const;
    // Any close of the main window: music, then the surfaces, then the end.
    void Shutdown();

    // Options > "Music" and Options > "Play another track..".
    void ToggleMusic();
    void PlayAnotherTrack();

    // Edit > "Maze Editor": play ends after the running pass, no level is
    // active, the music stops and its player closes, and the title screen shows.
    void LeaveForEditor();

    // The editor's "Test Play": plays `level` as it stands, no file read, from
    // its entrance with the game's rules and music; "Restart Level" plays it
    // afresh. Escape, reaching the exit ("You reached the exit.") or a failing
    // music step ends the test as LeaveForEditor does, and then `onEnded` runs.
    // False, changing nothing, when the level cannot be played: its exit lies
    // outside the grid.
    bool StartTestPlay(const LevelData& level, std::function<void()> onEnded);
    // Whether a test play is under way.
    bool TestPlaying() const { return testLevel_ != nullptr; }
    // Ends the test play under way, if any, as Escape does then.
    void EndTestPlay();

  private:
    // Whether a level is being played at this moment: active, and its loop running on.
    bool PlayingNow() const;
    // Back to the title screen, its music, and no level active.
    void ReturnToTitle();
    // The steps shared by every successful level change after the load.
    bool EnterLoadedLevel();
    void SetLevelActive();
    void WinFailure();
    // The "Oops!" box, "Cannot load level N." over `cause`, then the title screen.
    void ImportFailure(std::int16_t level, const std::string& cause);
    // The level now in play starts: kept as the last played and reached, and
    // its file's fingerprint taken for its best time.
    void NoteLevelStarted();
    // The level's time on reaching the exit, and whether it is a new best,
    // in the caption.
    void ShowFinishTime();
    // Stops play with `note` in the caption.
    void StopWithNote(const std::string& note);
    // The caption of the level in play, without a note.
    std::string PlayCaption() const;

    SessionParts parts_;
    // The level under test, while a test play is under way.
    std::unique_ptr<const LevelData> testLevel_;
    std::function<void()> onTestPlayEnded_;
    // The fingerprint of the level file in play, when it has one.
    std::optional<std::uint64_t> fingerprint_;
    // Whether the caption says that play stopped and how it goes on.
    bool stopNoted_ = false;
};

} // namespace corvennel
