/*
 * Drives a GameSession through imports, wins, restarts, pauses, editor test plays and shutdown,
 * and checks both the GameState it leaves and the order of its effects. Levels are real files
 * written to a temporary folder and found by number, answers to the level box are queued before
 * the call that asks, and the PlayLoop is real but gets a clock that never fires, so tests call
 * loop.Tick() themselves. Because the whole log is often compared, helpers clear what the set-up
 * wrote. Derived fixtures add the editor's test play, and a second session over the same state and
 * fakes that also keeps progress.
 */
#include "game/game_session.h"

#include "game/load_level.h"
#include "level/level_file.h"
#include "level/level_fingerprint.h"
#include "support/level_builder.h"
#include "support/memory_progress_store.h"
#include "support/recording_dialogs.h"
#include "support/recording_music_backend.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvennel {
namespace {

using testing::LevelFromPicture;
using Log = std::vector<std::string>;

// Every fake below writes into one log, so the order of steps across the
// boxes, the screen, the drawing and the music can be asserted.
class RecordingScreen : public Screen {
  public:
    explicit RecordingScreen(Log& log) : log_(log) {}
    void ShowTitleScreen() override { log_.push_back("title screen"); }
    void ShowPlayScreen() override { log_.push_back("play screen"); }
    void SetLevelCaption(const std::string& caption) override {
        caption_ = caption;
        log_.push_back("caption " + caption);
    }
    void EnableRestart(bool enabled) override {
        restartEnabled = enabled;
        log_.push_back(enabled ? "restart on" : "restart off");
    }
    void ResizeClientArea() override { log_.push_back("resize client area"); }
    void EndProgram() override { log_.push_back("end"); }
    // The bare text, without the "caption " prefix that goes into the log, so a test can check
    // what shows now whatever was logged around it.
    std::string caption_;
    bool restartEnabled = false;

  private:
    Log& log_;
};

class RecordingView : public LevelView {
  public:
    explicit RecordingView(Log& log) : log_(log) {}
    void PaintBackdrop() override { log_.push_back("backdrop"); }
    void DrawMiniMap() override { log_.push_back("minimap"); }
    void ReleaseSurfaces() override { log_.push_back("release surfaces"); }

  private:
    Log& log_;
};

// Gives the loop passes with no keys held and nothing drawn. A win noticed inside the loop goes
// nowhere from here, so tests call WinLevel on the session themselves.
class NoPasses : public LoopServices {
  public:
    HeldKeys HeldArrowKeys() override { return {}; }
    void DrawFrame() override {}
    void WinLevel() override {}
};

// Logs when the loop's clock starts waking it, and when it stops.
class RecordingClock : public PassClock {
  public:
    explicit RecordingClock(Log& log) : log_(log) {}
    PassTime Now() override { return {}; }
    // However often the loop asks to be woken, only the first request after construction or a stop
    // is logged. One "loop start" therefore means one start of the loop, and none means that it
    // kept running.
    void WakeAt(PassTime) override {
        if (!waking_) {
            log_.push_back("loop start");
        }
        waking_ = true;
    }
    void StopWaking() override {
        log_.push_back("loop stop");
        waking_ = false;
    }

  private:
    Log& log_;
    bool waking_ = false;
};

// A walled room with its entrance at (2, 3), its exit at (8, 3) and the given colour.
LevelData SmallLevel(std::int32_t colour) {
    // The room is the same for every level, so the colour is what tells a test which file was
    // loaded.
    return LevelFromPicture({"##########", "#........#", "#........#", "#.E.....X#", "##########"},
                            colour);
}

class GameSessionTest : public ::testing::Test {
  protected:
    // The player starts out open, as after the title music at startup.
    GameSessionTest() { backend.hasPlayer = true; }

    // Writing a number again replaces its file; tests do this with a new colour to prove that the
    // session read the file afresh.
    void WriteLevel(int number, std::int32_t colour) {
        ASSERT_TRUE(
            WriteLevelFile(dir / ("maze" + std::to_string(number) + ".lvgrd"), SmallLevel(colour)));
    }
    // Starts a level through the import box, then forgets the log so far.
    void PlayLevel(int number) {
        dialogs.answers.push_back(std::to_string(number));
        session.ImportLevel();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_EQ(state->CurrentLevel, number);
        ASSERT_TRUE(state->LevelActive);
        log.clear();
    }

    // The order of these members matters. They are built from top to bottom and later ones take
    // earlier ones: the fakes need the log, the loop needs the state, the passes and the clock,
    // and the session needs nearly all of them. They are destroyed in reverse, the session first.
    testing::TempDir dir;
    Log log;
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    testing::RecordingMusicBackend backend{log};
    // The function fixes the choice of level track: with 2 each time the track is trance2.mid, the
    // name that the expected logs hold and that tests add to failingFiles.
    MusicModule music{backend, dir.path(), [] { return 2; }};
    testing::RecordingDialogs dialogs{log};
    RecordingScreen screen{log};
    RecordingView view{log};
    NoPasses passes;
    RecordingClock clock{log};
    PlayLoop loop{*state, passes, clock};
    GameSession session{SessionParts{*state, dir.path(), dialogs, screen, view, loop, music}};
};

TEST_F(GameSessionTest, StartupPlaysTheTitleTrackWithNoStopFirstAndShowsTheTitle) {
    session.Startup();
    // The whole log is compared, so a stop or a close before the init would fail here, even though
    // the fixture starts with a player open.
    EXPECT_EQ(log, (Log{"music init", "music load blast.mid", "music play", "title screen",
                        "restart off"}));
    EXPECT_EQ(state->CurrentLevel, 0);
    EXPECT_FALSE(state->LevelActive);
}

TEST_F(GameSessionTest, ImportingALevelRunsEveryStepInOrder) {
    WriteLevel(3, 0x00112233);
    // The spaces around the 3 must not matter: the answer still means level 3.
    dialogs.answers.push_back(" 3 ");
    session.ImportLevel();
    // The level is loaded and announced before its music is opened, so a track that fails leaves
    // the new level's number and caption behind. The loop starts last, when the state, the screen
    // and the backdrop are ready for it.
    EXPECT_EQ(log, (Log{"ask [Change Level] Please type in a level: preset 1",
                        "caption Exploring Level 3...", "play screen", "music stop", "music close",
                        "music init", "music load trance2.mid", "music play", "restart on",
                        "backdrop", "minimap", "resize client area", "loop start"}));
    EXPECT_EQ(state->CurrentLevel, 3);
    EXPECT_TRUE(state->LevelActive);
    EXPECT_EQ(state->lgMazeColor, 0x00112233);
    EXPECT_EQ(state->PlayerX, 2 * 32);
    EXPECT_EQ(state->PlayerY, 3 * 32);
    EXPECT_EQ(state->Heading, 25);
    EXPECT_TRUE(loop.IsRunning());
}

TEST_F(GameSessionTest, ALevelChangeWhilePlayingKeepsTheOneLoopAndClearsStop) {
    WriteLevel(1, 1);
    WriteLevel(2, 2);
    PlayLevel(1);
    state->StopFlag = true; // Escape pressed just before the change
    dialogs.answers.push_back("2");
    session.ImportLevel();
    // The loop has not ticked since the flag was set, so it is still running here. A flag left set
    // would end it on its next pass, just after the new level appeared. The import has to clear
    // the flag and leave the loop alone, hence no second "loop start".
    EXPECT_FALSE(state->StopFlag);
    EXPECT_EQ(std::count(log.begin(), log.end(), "loop start"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "restart on"), 0); // already enabled
}

TEST_F(GameSessionTest, CancellingTheLevelBoxChangesNothing) {
    WriteLevel(1, 1);
    PlayLevel(1);
    // No value stands for Cancel. It differs from an empty answer, which is a failed import with a
    // message.
    dialogs.answers.push_back(std::nullopt);
    session.ImportLevel();
    EXPECT_EQ(log, (Log{"ask [Change Level] Please type in a level: preset 1"}));
    EXPECT_FALSE(state->StopFlag);
    EXPECT_TRUE(state->LevelActive);
    EXPECT_TRUE(loop.IsRunning());
}

struct FailedImport {
    std::optional<std::string> typed;
    // The text between the box's title and its icon; the test adds both around it.
    std::string message;
    std::int16_t levelAfter; // CurrentLevel afterwards, level 1 being played before
};

class ImportFailureTest : public GameSessionTest,
                          public ::testing::WithParamInterface<FailedImport> {};

TEST_P(ImportFailureTest, TakesTheFailurePathInOrder) {
    WriteLevel(1, 1);
    PlayLevel(1);
    dialogs.answers.push_back(GetParam().typed);
    session.ImportLevel();
    // The message comes first, while the old level is still on the screen, and then the title
    // screen and its track follow. No caption or play screen appears, because these imports fail
    // before a level is loaded.
    EXPECT_EQ(log, (Log{"ask [Change Level] Please type in a level: preset 1",
                        "message [Oops!] " + GetParam().message + " (information)", "title screen",
                        "music stop", "music close", "music init", "music load blast.mid",
                        "music play", "restart off"}));
    // The failure path does not stop the loop itself, so the log has no "loop stop". It sets the
    // flag, which the loop obeys on its next pass.
    EXPECT_TRUE(state->StopFlag);
    EXPECT_FALSE(state->LevelActive);
    EXPECT_EQ(state->CurrentLevel, GetParam().levelAfter);
}

// The first line is the game's own; the second says why.
constexpr const char* kNoSuchFile = ": cannot open the file: No such file or directory.";
// Begins with the closing quote of the typed text; each case supplies the opening quote and the
// text, as in "two. The cases wrap their first part in std::string because two character pointers
// cannot be added.
constexpr const char* kNotANumber = "\" is not a level number from -32768 to 32767.";

// Answers that give no number name level 0 in the message, while level 1 stays the current level.
// 40000 and -32769 fall outside the range, -32769 by just one. 9 and -4 are proper numbers and
// fail only because they have no file. 6.5 loses its fraction, so the search is for maze6.lvgrd.
INSTANTIATE_TEST_SUITE_P(
    BadAnswers, ImportFailureTest,
    ::testing::Values(
        FailedImport{"", "Cannot load level 0.\nNo level number was typed.", 1},
        FailedImport{"   ", "Cannot load level 0.\nNo level number was typed.", 1},
        FailedImport{"two", std::string("Cannot load level 0.\n\"two") + kNotANumber, 1},
        FailedImport{"40000", std::string("Cannot load level 0.\n\"40000") + kNotANumber, 1},
        FailedImport{"-32769", std::string("Cannot load level 0.\n\"-32769") + kNotANumber, 1},
        FailedImport{"9", std::string("Cannot load level 9.\nmaze9.lvgrd") + kNoSuchFile, 1},
        FailedImport{"-4", std::string("Cannot load level -4.\nmaze-4.lvgrd") + kNoSuchFile, 1},
        FailedImport{"6.5", std::string("Cannot load level 6.\nmaze6.lvgrd") + kNoSuchFile, 1}));

// A level file that breaks off names itself, its line and its fault.
TEST_F(GameSessionTest, ABrokenLevelFileSaysWhereAndWhy) {
    std::ofstream(dir / "maze4.lvgrd", std::ios::binary) << "25\r\n25\r\n";
    session.ImportLevelNumber(4);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"message [Oops!] Cannot load level 4.\nmaze4.lvgrd, line 3: "
                                       "the file ends after 2 values; a level has 40406. "
                                       "(information)"});
}

TEST_F(GameSessionTest, ALevelTrackThatFailsToLoadFailsTheImportAfterTheLevelLoaded) {
    WriteLevel(1, 1);
    WriteLevel(2, 0x00445566);
    PlayLevel(1);
    backend.failingFiles.insert("trance2.mid");
    dialogs.answers.push_back("2");
    session.ImportLevel();
    // Entry 0 is the question, so the caption is entry 1. It already names level 2, because the
    // music is tried only after the level has loaded.
    EXPECT_EQ(log[1], "caption Exploring Level 2...");
    EXPECT_EQ(log[2], "play screen");
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "message [Oops!] Cannot load level 2.\nIts music trance2.mid cannot be "
                        "played. (information)"),
              log.end());
    EXPECT_EQ(log.back(), "restart off");
    // Unlike an import whose file fails, this one has already moved on to the new level: number
    // and colour are level 2's, although play has ended.
    EXPECT_EQ(state->CurrentLevel, 2);
    EXPECT_EQ(state->lgMazeColor, 0x00445566);
    EXPECT_TRUE(state->StopFlag);
    EXPECT_FALSE(state->LevelActive);
}

TEST_F(GameSessionTest, ALevelNumberGivenAheadAsksNothingAndFailsAsTheBoxWould) {
    WriteLevel(3, 0x00112233);
    session.ImportLevelNumber(3);
    EXPECT_EQ(log.front(), "caption Exploring Level 3...");
    EXPECT_EQ(state->CurrentLevel, 3);
    EXPECT_TRUE(loop.IsRunning());

    log.clear();
    // While level 3 is being played, asking for it again returns before any step, so not even the
    // caption is set again.
    session.ImportLevelNumber(3);
    EXPECT_TRUE(log.empty()) << "the level being played";
    session.ImportLevelNumber(8);
    EXPECT_EQ(log, (Log{std::string("message [Oops!] Cannot load level 8.\nmaze8.lvgrd") +
                            kNoSuchFile + " (information)",
                        "title screen", "music stop", "music close", "music init",
                        "music load blast.mid", "music play", "restart off"}));
    EXPECT_EQ(state->CurrentLevel, 3);
}

TEST_F(GameSessionTest, TypingTheLevelBeingPlayedDoesNothing) {
    WriteLevel(4, 1);
    PlayLevel(4);
    // The sign is accepted and the fraction dropped, so "+4.4" means 4, the level being played.
    // The single log entry is the question itself.
    dialogs.answers.push_back("+4.4");
    session.ImportLevel();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(state->LevelActive);
}

// Level 0 before any level has been played, the level left by Escape, and the
// level played before a failed change: each starts, as any other number would.
TEST_F(GameSessionTest, ALevelThatIsNotBeingPlayedStartsWhateverItsNumber) {
    WriteLevel(0, 0x00000A);
    // CurrentLevel is already 0 before any level is played, so comparing numbers alone would take
    // this for the level being played and load nothing.
    session.ImportLevelNumber(0);
    EXPECT_EQ(state->lgMazeColor, 0x00000A) << "level 0 on the title screen";
    EXPECT_TRUE(state->LevelActive);

    WriteLevel(3, 0x00000B);
    PlayLevel(3);
    session.Escape();
    loop.Tick(); // the pass after Escape ends the loop
    ASSERT_FALSE(loop.IsRunning());
    WriteLevel(3, 0x00000C);
    session.ImportLevelNumber(3);
    EXPECT_EQ(state->lgMazeColor, 0x00000C) << "the level left by Escape";
    EXPECT_TRUE(loop.IsRunning());
    EXPECT_FALSE(state->StopFlag);

    // The failed change leaves CurrentLevel at 3 but the level inactive, and the loop has not
    // ticked, so it still runs. Neither the number nor a running loop may count as level 3 being
    // played, or the next import would do nothing.
    session.ImportLevelNumber(7); // no level 7: title screen
    ASSERT_EQ(state->CurrentLevel, 3);
    WriteLevel(3, 0x00000D);
    session.ImportLevelNumber(3);
    EXPECT_EQ(state->lgMazeColor, 0x00000D) << "the level played before a failed change";
    EXPECT_TRUE(state->LevelActive);
}

TEST_F(GameSessionTest, WinningCongratulatesThenPlaysTheNextLevel) {
    WriteLevel(1, 1);
    WriteLevel(2, 0x00070809);
    PlayLevel(1);
    state->PlayerX = 200; // walked away from the entrance
    state->Heading = 300;
    session.WinLevel();
    // The box comes before any step of the next level. "restart on" and "loop start" are absent
    // because both carry over from level 1.
    EXPECT_EQ(log, (Log{"message [Corvennel] Congratulations, you passed this level! (no icon)",
                        "caption Exploring Level 2...", "play screen", "music stop", "music close",
                        "music init", "music load trance2.mid", "music play", "backdrop", "minimap",
                        "resize client area"}));
    EXPECT_EQ(state->CurrentLevel, 2);
    EXPECT_EQ(state->lgMazeColor, 0x00070809);
    EXPECT_EQ(state->PlayerX, 2 * 32); // play starts again on the entrance
    EXPECT_EQ(state->Heading, 25);
    EXPECT_FALSE(state->StopFlag);
}

TEST_F(GameSessionTest, WinningTheLastLevelGoesBackToLevelOne) {
    WriteLevel(1, 0x00010101);
    WriteLevel(5, 0x00050505);
    PlayLevel(5);
    // The next number is 6, which has no file, so play falls back to level 1. The colour proves
    // that its file was read and not only its number taken.
    session.WinLevel();
    EXPECT_EQ(state->CurrentLevel, 1);
    EXPECT_EQ(state->lgMazeColor, 0x00010101);
    EXPECT_EQ(screen.caption_, "Exploring Level 1...");
}

TEST_F(GameSessionTest, WinningWhenLevelOneIsGoneTooGoesOnInTheOldGrid) {
    WriteLevel(5, 0x00050505);
    PlayLevel(5);
    // Neither maze6 nor maze1 exists. The number and the caption move to level 1 while the grid
    // and its colour stay level 5's, and play goes on without the failure path.
    session.WinLevel();
    EXPECT_EQ(state->CurrentLevel, 1);
    EXPECT_EQ(state->lgMazeColor, 0x00050505);
    EXPECT_EQ(screen.caption_, "Exploring Level 1...");
    EXPECT_TRUE(state->LevelActive);
    EXPECT_FALSE(state->StopFlag);
}

TEST_F(GameSessionTest, WinningLevel32767TakesTheFailurePathWithNoFurtherMessage) {
    WriteLevel(32767, 1);
    PlayLevel(32767);
    // 32767 is the highest level number, so there is no next one to try. The session goes to the
    // title and keeps CurrentLevel, where wrapping round would give -32768.
    session.WinLevel();
    EXPECT_EQ(log, (Log{"message [Corvennel] Congratulations, you passed this level! (no icon)",
                        "title screen", "music stop", "music close", "music init",
                        "music load blast.mid", "music play", "restart off"}));
    EXPECT_EQ(state->CurrentLevel, 32767);
    EXPECT_TRUE(state->StopFlag);
    EXPECT_FALSE(state->LevelActive);
}

TEST_F(GameSessionTest, ALevelTrackFailureAfterAWinGoesToTheTitleWithNoMessage) {
    WriteLevel(1, 1);
    WriteLevel(2, 2);
    PlayLevel(1);
    backend.failingFiles.insert("trance2.mid");
    session.WinLevel();
    // The one message is the congratulations. The same track failure during an import would add an
    // "Oops!" box.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.starts_with("message"); }),
              1);
    EXPECT_EQ(log.back(), "restart off");
    EXPECT_EQ(state->CurrentLevel, 2);
    EXPECT_TRUE(state->StopFlag);
}

TEST_F(GameSessionTest, RestartReloadsTheGridAndPutsThePlayerBackOnTheEntrance) {
    WriteLevel(1, 1);
    PlayLevel(1);
    state->PlayerX = 200;
    state->Heading = 300;
    // The file holds 0 at this open cell, so the 9 marks the grid in memory: 0 afterwards means
    // the grid was read again, 9 that it was kept.
    state->GameGrid.at(5, 2) = 9;
    state->StopFlag = true;
    session.RestartLevel();
    // A restart touches neither the music nor the play screen, and the loop, which has not yet
    // ticked on the flag, needs no new start.
    EXPECT_EQ(log, (Log{"backdrop", "minimap", "resize client area"}));
    EXPECT_EQ(state->GameGrid.at(5, 2), 0);
    EXPECT_EQ(state->PlayerX, 64);
    EXPECT_EQ(state->Heading, 25);
    EXPECT_FALSE(state->StopFlag);
    EXPECT_TRUE(state->LevelActive);
}

TEST_F(GameSessionTest, RestartWhenTheFileHasGoneReplaysTheGridAsItIs) {
    WriteLevel(1, 1);
    PlayLevel(1);
    std::filesystem::remove(dir / "maze1.lvgrd");
    state->GameGrid.at(5, 2) = 9;
    session.RestartLevel();
    // With no file to read, the marker stays and no failure path is taken, but the player still
    // goes back to the entrance, 2 * 32 = 64.
    EXPECT_EQ(state->GameGrid.at(5, 2), 9);
    EXPECT_EQ(state->PlayerX, 64);
}

TEST_F(GameSessionTest, RestartAfterEscapeStartsTheLoopAgain) {
    WriteLevel(1, 1);
    PlayLevel(1);
    session.Escape();
    loop.Tick(); // the loop notices the stop
    EXPECT_FALSE(loop.IsRunning());
    log.clear();
    session.RestartLevel();
    EXPECT_EQ(log.back(), "loop start");
    EXPECT_TRUE(loop.IsRunning());
}

TEST_F(GameSessionTest, ShutdownStopsPlayThenClosesMusicThenReleasesSurfacesThenEnds) {
    WriteLevel(1, 1);
    PlayLevel(1);
    session.Shutdown();
    // Here the loop is stopped at once and not through the flag, so no pass can follow that would
    // draw on released surfaces.
    EXPECT_EQ(log, (Log{"loop stop", "music close", "release surfaces", "end"}));
}

TEST_F(GameSessionTest, LeavingForTheEditorEndsPlayStopsTheMusicAndShowsTheTitle) {
    WriteLevel(3, 1);
    PlayLevel(3);
    session.LeaveForEditor();
    // The music ends with the close. Other ways to the title go on to load blast.mid, but here the
    // editor takes over.
    EXPECT_EQ(log, (Log{"restart off", "title screen", "music stop", "music close"}));
    EXPECT_EQ(state->CurrentLevel, 0);
    EXPECT_FALSE(state->LevelActive);
    EXPECT_TRUE(state->StopFlag);
    EXPECT_FALSE(backend.hasPlayer);
    // The running loop ends after its pass and nothing starts another track.
    loop.Tick();
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_EQ(log.back(), "loop stop");
}

TEST_F(GameSessionTest, LeavingForTheEditorWithTheMusicOffClosesNothing) {
    // Turning the music off has already closed the player, so leaving logs a stop but no second
    // close.
    session.ToggleMusic();
    log.clear();
    session.LeaveForEditor();
    EXPECT_EQ(log, (Log{"restart off", "title screen", "music stop"}));
    EXPECT_FALSE(music.MusicOn());
    EXPECT_TRUE(state->StopFlag);
}

TEST_F(GameSessionTest, AfterTheEditorTheSameLevelNumberLoadsAfresh) {
    WriteLevel(1, 1);
    PlayLevel(1);
    session.LeaveForEditor();
    // The loop has not ticked since leaving and still runs, yet typing 1 must read the file again.
    // CurrentLevel was set to 0 on leaving, so the number no longer matches.
    WriteLevel(1, 0x00ABCDEF); // the editor saved over it
    dialogs.answers.push_back("1");
    session.ImportLevel();
    EXPECT_EQ(state->CurrentLevel, 1);
    EXPECT_EQ(state->lgMazeColor, 0x00ABCDEF);
    EXPECT_TRUE(state->LevelActive);
    EXPECT_FALSE(state->StopFlag);
}

TEST_F(GameSessionTest, MusicToggleStartsALevelTrackOnlyWhileALevelIsActive) {
    // The first toggle stops and closes, the second opens and plays. With no level active the
    // track is the title's; after PlayLevel the same two calls bring the level track.
    session.ToggleMusic();
    session.ToggleMusic();
    EXPECT_EQ(log, (Log{"music stop", "music close", "music init", "music load blast.mid",
                        "music play"}));
    WriteLevel(1, 1);
    PlayLevel(1);
    session.ToggleMusic();
    session.ToggleMusic();
    EXPECT_EQ(log, (Log{"music stop", "music close", "music init", "music load trance2.mid",
                        "music play"}));
}

TEST_F(GameSessionTest, AnotherTrackIsALevelTrackEvenOnTheTitleScreen) {
    session.PlayAnotherTrack();
    EXPECT_EQ(log, (Log{"music stop", "music close", "music init", "music load trance2.mid",
                        "music play"}));
}

// The editor's test play: a level straight from the editor, no file read.
class TestPlayTest : public GameSessionTest {
  protected:
    LevelData Level() {
        LevelData level = SmallLevel(0x00445566);
        level.grid.at(4, 2) = 25; // a wall no level file holds
        return level;
    }
    void StartTest() {
        ASSERT_TRUE(session.StartTestPlay(Level(), [this] { ++ended; }));
        log.clear();
    }
    // Counts calls of the end callback, so a test can tell a test play that ended once from one
    // that ended twice or not at all.
    int ended = 0;
};

TEST_F(TestPlayTest, PlaysTheLevelAsItStandsWithTheGamesMusic) {
    EXPECT_TRUE(session.StartTestPlay(Level(), [this] { ++ended; }));
    EXPECT_EQ(log, (Log{"caption Testing the maze...", "play screen", "music stop", "music close",
                        "music init", "music load trance2.mid", "music play", "restart on",
                        "backdrop", "minimap", "resize client area", "loop start"}));
    EXPECT_TRUE(session.TestPlaying());
    // Level() put 25 here and play holds 2: StartTestPlay prepares the grid for play and does not
    // take the editor's values unchanged.
    EXPECT_EQ(state->GameGrid.at(4, 2), 2);
    EXPECT_EQ(state->GameGrid.at(8, 3), kExitDoorCode);
    EXPECT_EQ(state->lgMazeColor, 0x00445566);
    EXPECT_EQ(state->PlayerX, 2 * 32);
    EXPECT_EQ(state->PlayerY, 3 * 32);
    EXPECT_TRUE(state->LevelActive);
    EXPECT_TRUE(loop.IsRunning());
    EXPECT_EQ(ended, 0);
}

TEST_F(TestPlayTest, ReachingTheExitSaysSoAndGoesBackToTheEditor) {
    StartTest();
    session.WinLevel();
    // A test has no next level, so its exit leads to the title screen with the music closed, and
    // the callback hands control back. The loop itself ends only on its next tick.
    EXPECT_EQ(log, (Log{"message [Corvennel] You reached the exit. (no icon)", "restart off",
                        "title screen", "music stop", "music close"}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(session.TestPlaying());
    EXPECT_FALSE(state->LevelActive);
    EXPECT_EQ(state->CurrentLevel, 0);
    EXPECT_TRUE(state->StopFlag);
    loop.Tick();
    EXPECT_FALSE(loop.IsRunning());
}

TEST_F(TestPlayTest, EscapeGoesBackToTheEditorOnce) {
    StartTest();
    // In ordinary play Escape only stops, and play can go on later. During a test play it ends the
    // test at once, music included.
    session.Escape();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(session.TestPlaying());
    EXPECT_FALSE(backend.hasPlayer);
    session.Escape(); // ordinary Escape again: nothing more to end
    session.EndTestPlay();
    EXPECT_EQ(ended, 1);
}

TEST_F(TestPlayTest, RestartPlaysTheTestedLevelAfresh) {
    WriteLevel(0, 0x00999999); // the file of CurrentLevel must not be read
    StartTest();
    state->GameGrid.at(4, 2) = 0;
    state->PlayerX = 200;
    session.RestartLevel();
    // The restart goes back to the level handed to StartTestPlay. CurrentLevel is 0 during a test,
    // so reading by number would have brought in maze0 and its colour 0x00999999.
    EXPECT_EQ(state->GameGrid.at(4, 2), 2);
    EXPECT_EQ(state->lgMazeColor, 0x00445566);
    EXPECT_EQ(state->PlayerX, 64);
    EXPECT_TRUE(session.TestPlaying());
}

TEST_F(TestPlayTest, ImportingALevelWaitsUntilTheTestEnds) {
    WriteLevel(1, 1);
    StartTest();
    dialogs.answers.push_back("1");
    session.ImportLevel();
    // The import returns before it opens the box: nothing is logged and the queued answer is still
    // there.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(session.TestPlaying());
    EXPECT_EQ(dialogs.answers.size(), 1u);
}

TEST_F(TestPlayTest, ALevelWhoseExitLiesOutsideTheGridIsNotPlayed) {
    LevelData level = Level();
    level.ExitX = 201;
    // A refusal is told by the return value alone. Nothing has changed and the callback does not
    // run, so the caller must not wait for it.
    EXPECT_FALSE(session.StartTestPlay(level, [this] { ++ended; }));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(session.TestPlaying());
    EXPECT_EQ(ended, 0);
}

TEST_F(TestPlayTest, ALevelTrackThatFailsEndsTheTestAtOnce) {
    backend.failingFiles.insert("trance2.mid");
    // True does not mean that the test is still going on: the callback has already run by the time
    // this call returns, and the loop was never started.
    EXPECT_TRUE(session.StartTestPlay(Level(), [this] { ++ended; }));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(session.TestPlaying());
    EXPECT_FALSE(state->LevelActive);
    EXPECT_FALSE(loop.IsRunning());
}

TEST_F(GameSessionTest, LevelsComeFromThePlayersFolderBeforeTheShippedOnes) {
    const std::filesystem::path own = dir / "own";
    std::filesystem::create_directory(own);
    WriteLevel(1, 1);
    WriteLevel(2, 2);
    ASSERT_TRUE(WriteLevelFile(own / "maze2.lvgrd", SmallLevel(22)));
    // Folders are searched in the order given. Level 1 is only in the shared folder and is found
    // there; level 2 is in both, and the player's copy, colour 22, comes before the shipped one,
    // colour 2.
    GameSession players{SessionParts{*state, LevelFolders({own, dir.path()}, own, true), dialogs,
                                     screen, view, loop, music}};
    dialogs.answers.push_back("1");
    players.ImportLevel();
    EXPECT_EQ(state->lgMazeColor, 1) << "the shipped level 1";
    players.WinLevel();
    EXPECT_EQ(state->CurrentLevel, 2);
    EXPECT_EQ(state->lgMazeColor, 22) << "the player's level 2";
}

using MemoryStore = testing::MemoryProgressStore;

// A session that keeps the player's progress.
class SessionProgressTest : public GameSessionTest {
  protected:
    void Play(std::int16_t level) {
        played.ImportLevelNumber(level);
        ASSERT_EQ(state->CurrentLevel, level);
        ASSERT_TRUE(state->LevelActive);
        log.clear();
    }
    // The caption set just before the congratulations, if any.
    std::string FinishCaption() const {
        const auto message = std::find(log.begin(), log.end(),
                                       "message [Corvennel] Congratulations, you passed this "
                                       "level! (no icon)");
        // Looking one entry back needs an entry there, so a box that opens the log counts as
        // having no caption, just as when no box was shown.
        if (message == log.begin() || message == log.end()) {
            return "";
        }
        return *(message - 1);
    }

    MemoryStore store;
    PlayerProgress progress{store};
    // Differs from the base fixture's session only in being given the progress. Both share one
    // state and one loop, so the tests here drive only this one.
    GameSession played{
        SessionParts{*state, dir.path(), dialogs, screen, view, loop, music, &progress}};
};

TEST_F(SessionProgressTest, EnterOnTheTitleScreenStartsLevelOneFirstThenTheLastPlayed) {
    WriteLevel(1, 1);
    WriteLevel(4, 4);
    EXPECT_EQ(played.LevelToContinue(), 1);
    played.Enter();
    EXPECT_EQ(state->CurrentLevel, 1);
    EXPECT_TRUE(state->LevelActive);
    Play(4);
    Play(1);
    // The last level follows each start, even down to a lower number, while the highest level
    // never drops: after 1, 4, 1 they are 1 and 4.
    EXPECT_EQ(store.numbers[kLastLevelName], 1);
    EXPECT_EQ(store.numbers[kHighestLevelName], 4);
    Play(4);
    // Leaving sets CurrentLevel to 0, so the 4 that Enter starts next has to come from the kept
    // progress.
    played.LeaveForEditor();
    ASSERT_FALSE(state->LevelActive);
    played.Enter();
    EXPECT_EQ(state->CurrentLevel, 4) << "the level last played";
    EXPECT_EQ(progress.HighestLevel(), 4);
}

TEST_F(SessionProgressTest, AMangledLastLevelContinuesWithLevelOne) {
    for (std::int64_t mangled : {40000, -40000}) {
        // Neither number fits a level number's 16 bits. Cut down to them, -40000 would become
        // 25536 and pass for a real level, so the range has to be checked before the value is
        // narrowed.
        store.numbers[kLastLevelName] = mangled;
        EXPECT_EQ(played.LevelToContinue(), 1) << mangled;
    }
}

TEST_F(SessionProgressTest, PauseAndEscapeSayHowToGoOnAndEnterOrPGoesOnWhereItStopped) {
    WriteLevel(1, 1);
    Play(1);
    // 123 is off the entrance's 64, so it shows whether play resumed or began again.
    state->PlayerX = 123;
    played.TogglePause();
    EXPECT_EQ(screen.caption_, "Level 1 paused: press P or Enter to go on.");
    loop.Tick();
    EXPECT_FALSE(loop.IsRunning());
    played.Enter();
    EXPECT_EQ(screen.caption_, "Exploring Level 1...");
    EXPECT_TRUE(loop.IsRunning());
    EXPECT_FALSE(state->StopFlag);
    EXPECT_EQ(state->PlayerX, 123) << "play goes on where it stopped";

    played.Escape();
    EXPECT_EQ(screen.caption_, "Level 1 stopped: press Enter or P to go on.");
    loop.Tick();
    // The pause key also resumes after Escape: both leave the same stopped level, and only their
    // captions differ.
    played.TogglePause();
    EXPECT_EQ(screen.caption_, "Exploring Level 1...");
    EXPECT_TRUE(loop.IsRunning());

    log.clear();
    played.Enter(); // while playing, Enter changes nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(SessionProgressTest, RestartAfterAPauseShowsThePlayCaptionAgain) {
    WriteLevel(1, 1);
    Play(1);
    played.TogglePause();
    // An ordinary restart sets no caption, so after a pause it has to put back the one that the
    // pause replaced.
    played.RestartLevel();
    EXPECT_EQ(screen.caption_, "Exploring Level 1...");
    EXPECT_TRUE(loop.IsRunning());
}

TEST_F(SessionProgressTest, ReachingTheExitShowsTheTimeAndKeepsTheBestOfTheLevelsContent) {
    WriteLevel(1, 1);
    WriteLevel(2, 2);
    // The rows run in order against one store, so each is judged by the best so far. 250 passes
    // show as 10.0 seconds, 25 to the second. 251 passes are 10.04 seconds and show the same, yet
    // are no record, because passes are compared and not the text. 199 passes are 7.96 seconds and
    // show as 7.9: tenths are cut, not rounded.
    const struct {
        int passes;
        const char* caption;
    } finishes[] = {
        {250, "caption Level 1 in 0:10.0: a new best time!"},
        {300, "caption Level 1 in 0:12.0 (best 0:10.0)"},
        {251, "caption Level 1 in 0:10.0 (best 0:10.0)"},
        {199, "caption Level 1 in 0:07.9: a new best time!"},
    };
    for (const auto& finish : finishes) {
        Play(1);
        state->PassesPlayed = finish.passes;
        played.WinLevel();
        EXPECT_EQ(FinishCaption(), finish.caption);
        EXPECT_EQ(screen.caption_, "Exploring Level 2...") << "the next level's caption follows";
    }
    // The level's file changes: its old time no longer counts.
    WriteLevel(1, 0x00ABCDEF);
    Play(1);
    // 500 passes are slower than the old best of 199 but still count as a new best, since times
    // belong to the file's content and not to the level number.
    state->PassesPlayed = 500;
    played.WinLevel();
    EXPECT_EQ(FinishCaption(), "caption Level 1 in 0:20.0: a new best time!");
}

// A time that could not be saved says so instead of claiming a record, and
// a finish with no plausible time claims nothing.
TEST_F(SessionProgressTest, TheCaptionSaysWhenABestTimeWasNotSaved) {
    WriteLevel(1, 1);
    WriteLevel(2, 2);
    store.keeps = false;
    Play(1);
    state->PassesPlayed = 250;
    played.WinLevel();
    EXPECT_EQ(FinishCaption(), "caption Level 1 in 0:10.0: a new best time, but it was not saved");
    EXPECT_EQ(store.kept.count("progress/last-level"), 0u);
    // The best time that could not be saved is not lost: 250 is still known, and once the store
    // keeps again, starting a level saves everything outstanding.
    store.keeps = true;
    Play(1);
    EXPECT_EQ(progress.BestTime(*LevelFingerprint(dir.path() / "maze1.lvgrd")), 250);
    EXPECT_EQ(store.kept.size(), store.numbers.size()) << "kept when the next level started";

    // Zero is less than 250, so a bare comparison would make it the best time for good. It is
    // shown but not taken as a record.
    state->PassesPlayed = 0;
    played.WinLevel();
    EXPECT_EQ(FinishCaption(), "caption Level 1 in 0:00.0 (best 0:10.0)");
}

TEST_F(SessionProgressTest, ATestPlayKeepsNoProgress) {
    ASSERT_TRUE(played.StartTestPlay(SmallLevel(1), [] {}));
    state->PassesPlayed = 100;
    played.WinLevel();
    // Neither starting the test nor reaching its exit writes anything, so trying out a maze does
    // not change which level Enter continues with.
    EXPECT_TRUE(store.numbers.empty());
}

} // namespace
} // namespace corvennel
