/*
 * Drives MusicModule against a backend that records its calls as text, and compares those calls
 * with expected lists. Level track numbers come from a scripted draw, which makes the chosen file
 * predictable. One table covers moments of the game, a second covers tracks that fail to load, and
 * single tests cover file locations, return values and the number of draws.
 */
#include "music/music_module.h"

#include "support/recording_music_backend.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace corvennel {
namespace {

using Calls = std::vector<std::string>;

const std::filesystem::path kProgramDir = "/opt/corvennel";

// Hands out level track numbers from a list, as the clock-seeded draw would.
class ScriptedDraw {
  public:
    explicit ScriptedDraw(std::deque<int> numbers) : numbers_(std::move(numbers)) {}
    // Takes the next number off the front. The list must hold at least as many numbers as a test
    // draws, because front() on an empty deque is undefined.
    int operator()() {
        const int number = numbers_.front();
        numbers_.pop_front();
        ++draws;
        return number;
    }
    // Counts the draws made, so a test can tell that a title start used none.
    int draws = 0;

  private:
    std::deque<int> numbers_;
};

// Holds one module with its fake backend and scripted draw. With the default list the first level
// start plays trance2.mid, the second trance0.mid, then trance3.mid and trance1.mid.
struct MusicRig {
    explicit MusicRig(std::deque<int> draws = {2, 0, 3, 1})
        : draw(std::move(draws)), music(backend, kProgramDir, std::ref(draw)) {}
    // Members are built in the order declared, so backend and draw must stay above music, whose
    // constructor is handed references to both. The std::ref matters as well: it keeps the numbers
    // and the count in this draw instead of in a copy.
    testing::RecordingMusicBackend backend;
    ScriptedDraw draw;
    MusicModule music;
};

// One moment of the game: what happened before it (whose calls are not
// checked), what the moment does, and the backend calls it must make.
struct MusicMoment {
    // Also becomes part of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<void(MusicRig&)> before;
    std::function<void(MusicRig&)> moment;
    // Compared whole and in order, so a missing, extra or swapped call fails the case.
    Calls calls;
    bool musicOnAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const MusicMoment& moment, std::ostream* out) {
    *out << moment.name;
}

void Nothing(MusicRig&) {}
void Startup(MusicRig& rig) {
    rig.music.StartStartupMusic();
}
// Uses up the first scripted number, 2, so a further level start in the same rig loads
// trance0.mid.
void PlayingLevel(MusicRig& rig) {
    rig.music.StartStartupMusic();
    rig.music.StartLevelMusic();
}
// Leaves the player stopped and closed with no number drawn, so the next level track is still
// trance2.mid.
void MusicSwitchedOff(MusicRig& rig) {
    rig.music.StartStartupMusic();
    rig.music.ToggleMusic(false);
}
// Closes the player while music stays on. A later start therefore sends a stop but no second
// close.
void EditorOpened(MusicRig& rig) {
    rig.music.StartStartupMusic();
    rig.music.MusicStop();
    rig.music.MusicClose();
}

// Two rules run through the expected lists. A stop is sent whether or not a player is open, while
// a close is sent only when one is. The argument of ToggleMusic picks what switching on plays,
// true for a level track and false for the title; switching off makes the same calls with either
// value.
const MusicMoment kMoments[] = {
    {"StartupPlaysTitleWithNoStopOrCloseFirst",
     Nothing,
     Startup,
     {"music init", "music load blast.mid", "music play"},
     true},
    {"LevelStartReplacesThePlayerAndPlaysDrawnTrack",
     Startup,
     [](MusicRig& rig) { rig.music.StartLevelMusic(); },
     {"music stop", "music close", "music init", "music load trance2.mid", "music play"},
     true},
    {"TitleStartAfterALevel",
     PlayingLevel,
     [](MusicRig& rig) { rig.music.StartTitleMusic(); },
     {"music stop", "music close", "music init", "music load blast.mid", "music play"},
     true},
    {"NextLevelDrawsAfresh",
     PlayingLevel,
     [](MusicRig& rig) { rig.music.StartLevelMusic(); },
     {"music stop", "music close", "music init", "music load trance0.mid", "music play"},
     true},
    {"EditorHandOffStopsAndCloses",
     Startup,
     [](MusicRig& rig) {
         rig.music.MusicStop();
         rig.music.MusicClose();
     },
     {"music stop", "music close"},
     true},
    {"LevelAfterEditorHasNothingToClose",
     EditorOpened,
     [](MusicRig& rig) { rig.music.StartLevelMusic(); },
     {"music stop", "music init", "music load trance2.mid", "music play"},
     true},
    {"ShutdownClosesThePlayer",
     PlayingLevel,
     [](MusicRig& rig) { rig.music.MusicClose(); },
     {"music close"},
     true},
    {"ShutdownAfterEditorClosesNothingMore",
     EditorOpened,
     [](MusicRig& rig) { rig.music.MusicClose(); },
     {},
     true},
    {"StopBeforeAnyTrackStillReachesThePlayer",
     Nothing,
     [](MusicRig& rig) { rig.music.MusicStop(); },
     {"music stop"},
     true},
    {"MusicOffDuringLevelStopsAndCloses",
     PlayingLevel,
     [](MusicRig& rig) { rig.music.ToggleMusic(true); },
     {"music stop", "music close"},
     false},
    {"MusicOffOnTitleStopsAndCloses",
     Startup,
     [](MusicRig& rig) { rig.music.ToggleMusic(false); },
     {"music stop", "music close"},
     false},
    {"MusicOnDuringLevelStartsFreshLevelTrack",
     MusicSwitchedOff,
     [](MusicRig& rig) { rig.music.ToggleMusic(true); },
     {"music init", "music load trance2.mid", "music play"},
     true},
    {"MusicOnOnTitleStartsTitleTrack",
     MusicSwitchedOff,
     [](MusicRig& rig) { rig.music.ToggleMusic(false); },
     {"music init", "music load blast.mid", "music play"},
     true},
    {"MusicOnAfterEditorInitsWithoutClosing",
     EditorOpened,
     [](MusicRig& rig) {
         // This first toggle accounts for the lone stop in the expected list, and the second one
         // for the init, load and play.
         rig.music.ToggleMusic(false); // off: the player is already closed
         rig.music.ToggleMusic(false); // on again
     },
     {"music stop", "music init", "music load blast.mid", "music play"},
     true},
    {"MusicOffLevelStartOnlyStops",
     MusicSwitchedOff,
     [](MusicRig& rig) { rig.music.StartLevelMusic(); },
     {"music stop"},
     false},
    {"MusicOffTitleStartOnlyStops",
     MusicSwitchedOff,
     [](MusicRig& rig) { rig.music.StartTitleMusic(); },
     {"music stop"},
     false},
    {"MusicOffShutdownClosesNothing",
     MusicSwitchedOff,
     [](MusicRig& rig) { rig.music.MusicClose(); },
     {},
     false},
    {"MusicOffOperationsDoNothingButStop",
     MusicSwitchedOff,
     [](MusicRig& rig) {
         // Init, load and play make no backend calls while music is off, so the stop is the only
         // one recorded.
         rig.music.MusicInit();
         rig.music.MusicLoad(kProgramDir / "blast.mid");
         rig.music.MusicPlay();
         rig.music.MusicStop();
     },
     {"music stop"},
     false},
    {"AnotherTrackOnTitleScreenPlaysALevelTrack",
     Startup,
     [](MusicRig& rig) { rig.music.PlayAnotherTrack(); },
     {"music stop", "music close", "music init", "music load trance2.mid", "music play"},
     true},
    {"AnotherTrackDuringLevelDrawsAfresh",
     PlayingLevel,
     [](MusicRig& rig) { rig.music.PlayAnotherTrack(); },
     {"music stop", "music close", "music init", "music load trance0.mid", "music play"},
     true},
    {"AnotherTrackWithMusicOffOnlyStops",
     MusicSwitchedOff,
     [](MusicRig& rig) { rig.music.PlayAnotherTrack(); },
     {"music stop"},
     false},
    {"StartupWithMusicSetOffPlaysNothing",
     [](MusicRig& rig) { rig.music.SetMusicOn(false); },
     [](MusicRig& rig) { rig.music.StartStartupMusic(); },
     {},
     false},
    {"SettingTheCheckMarkStartsAndStopsNothing",
     Startup,
     [](MusicRig& rig) {
         // SetMusicOn changes only the flag. Even setting it to false while the title plays sends
         // no stop, unlike ToggleMusic.
         rig.music.SetMusicOn(true);
         rig.music.SetMusicOn(false);
     },
     {},
     false},
    {"SwitchingOnAfterAStartWithMusicOffPlaysTheTitle",
     [](MusicRig& rig) {
         // The start made here plays nothing, so no player is open when the toggle comes and its
         // calls begin with the init.
         rig.music.SetMusicOn(false);
         rig.music.StartStartupMusic();
     },
     [](MusicRig& rig) { rig.music.ToggleMusic(false); },
     {"music init", "music load blast.mid", "music play"},
     true},
};

class MusicMomentTest : public ::testing::TestWithParam<MusicMoment> {};

TEST_P(MusicMomentTest, MakesTheseCalls) {
    const MusicMoment& moment = GetParam();
    // A new rig for each case restarts the scripted numbers at 2 and begins with music on and no
    // player open.
    MusicRig rig;
    moment.before(rig);
    // Drops the calls made by the preparation, so the comparison below sees only those of the
    // moment itself.
    rig.backend.calls.clear();
    moment.moment(rig);
    EXPECT_EQ(rig.backend.calls, moment.calls);
    EXPECT_EQ(rig.music.MusicOn(), moment.musicOnAfter);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicMomentTest, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicModuleTest, MusicStartsOn) {
    MusicRig rig;
    EXPECT_TRUE(rig.music.MusicOn());
    // Constructing the module must not touch the backend; the first call comes with the first
    // start or stop.
    EXPECT_TRUE(rig.backend.calls.empty());
}

TEST(MusicModuleTest, TracksAreFoundInTheProgramDirectory) {
    MusicRig rig;
    EXPECT_EQ(rig.music.TitleTrack(), kProgramDir / "blast.mid");
    const char* levelNames[] = {"trance0.mid", "trance1.mid", "trance2.mid", "trance3.mid"};
    for (int number = 0; number < 4; ++number) {
        EXPECT_EQ(rig.music.LevelTrack(number), kProgramDir / levelNames[number]);
    }
    rig.music.StartLevelMusic();
    // The recorded call text holds only the file name, so the directory needs a check of its own.
    EXPECT_EQ(rig.backend.loadedFrom, kProgramDir);
}

// A failed load reaches the callers that have a failure path, and nothing plays.
struct FailedLoad {
    const char* name;
    // Returns what the module reports, which must be false when the load fails.
    std::function<bool(MusicModule&)> start;
    const char* missingFile;
    Calls calls;
};

// Each list ends at the load, since a failed load must not be followed by play. The rigs are
// fresh, so no close appears either, and the level case fails on trance2.mid because 2 is the
// first number drawn.
const FailedLoad kFailedLoads[] = {
    {"Startup",
     [](MusicModule& music) { return music.StartStartupMusic(); },
     "blast.mid",
     {"music init", "music load blast.mid"}},
    {"Title",
     [](MusicModule& music) { return music.StartTitleMusic(); },
     "blast.mid",
     {"music stop", "music init", "music load blast.mid"}},
    {"Level",
     [](MusicModule& music) { return music.StartLevelMusic(); },
     "trance2.mid",
     {"music stop", "music init", "music load trance2.mid"}},
    {"DirectLoad",
     [](MusicModule& music) { return music.MusicLoad(kProgramDir / "trance3.mid"); },
     "trance3.mid",
     {"music load trance3.mid"}},
};

void PrintTo(const FailedLoad& load, std::ostream* out) {
    *out << load.name;
}

class FailedLoadTest : public ::testing::TestWithParam<FailedLoad> {};

TEST_P(FailedLoadTest, ReportsFailureAndPlaysNothing) {
    const FailedLoad& load = GetParam();
    MusicRig rig;
    rig.backend.failingFiles.insert(load.missingFile);
    EXPECT_FALSE(load.start(rig.music));
    EXPECT_EQ(rig.backend.calls, load.calls);
    // A failed load leaves the music setting on, so a later start can try again.
    EXPECT_TRUE(rig.music.MusicOn());
}

INSTANTIATE_TEST_SUITE_P(Music, FailedLoadTest, ::testing::ValuesIn(kFailedLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicModuleTest, SuccessfulStartsReportSuccess) {
    MusicRig rig;
    EXPECT_TRUE(rig.music.StartStartupMusic());
    EXPECT_TRUE(rig.music.StartLevelMusic());
    EXPECT_TRUE(rig.music.StartTitleMusic());
}

// With music off no load is attempted, so even missing files count as success and callers do not
// enter their failure path.
TEST(MusicModuleTest, StartsWithMusicOffReportNoFailureEvenForMissingTracks) {
    MusicRig rig;
    rig.backend.failingFiles = {"blast.mid", "trance0.mid", "trance1.mid", "trance2.mid",
                                "trance3.mid"};
    rig.music.ToggleMusic(false);
    EXPECT_TRUE(rig.music.StartLevelMusic());
    EXPECT_TRUE(rig.music.StartTitleMusic());
    EXPECT_TRUE(rig.music.MusicLoad(rig.music.TitleTrack()));
}

TEST(MusicModuleTest, MenuItemsGoOnSilentlyWhenTheTrackWillNotLoad) {
    MusicRig rig;
    // These are the title, which switching on loads, and the level track for the first scripted
    // number.
    rig.backend.failingFiles = {"blast.mid", "trance2.mid"};
    // Switches music off, so that the next toggle is the one that switches it on.
    rig.music.ToggleMusic(false);
    rig.backend.calls.clear();
    rig.music.ToggleMusic(false);
    EXPECT_EQ(rig.backend.calls, (Calls{"music init", "music load blast.mid"}));
    EXPECT_TRUE(rig.music.MusicOn());

    rig.backend.calls.clear();
    rig.music.PlayAnotherTrack();
    // The close shows that the earlier init left a player open although its load failed, and the
    // next start has to replace it.
    EXPECT_EQ(rig.backend.calls,
              (Calls{"music stop", "music close", "music init", "music load trance2.mid"}));
}

TEST(MusicModuleTest, AnotherTrackMayRepeatTheTrackPlaying) {
    // Two equal numbers in a row: the module takes the draw as it comes and loads trance1.mid
    // again, with the full stop, close and init.
    MusicRig rig({1, 1});
    rig.music.StartLevelMusic();
    rig.backend.calls.clear();
    rig.music.PlayAnotherTrack();
    EXPECT_EQ(rig.backend.calls, (Calls{"music stop", "music close", "music init",
                                        "music load trance1.mid", "music play"}));
}

TEST(MusicModuleTest, OnlyLevelTracksDrawANumber) {
    MusicRig rig;
    rig.music.StartStartupMusic();
    rig.music.StartTitleMusic();
    // This pair switches off and then on again for the title, which needs no number.
    rig.music.ToggleMusic(false);
    rig.music.ToggleMusic(false);
    EXPECT_EQ(rig.draw.draws, 0);
    rig.music.StartLevelMusic();
    rig.music.PlayAnotherTrack();
    // The first of these toggles switches off without drawing, and the second starts a level
    // track. With the level start and the other track above, that makes three draws.
    rig.music.ToggleMusic(true);
    rig.music.ToggleMusic(true);
    EXPECT_EQ(rig.draw.draws, 3);
}

} // namespace
} // namespace corvennel
