// The maze editor's File commands without a window: what each asks and
// says, over a maze loaded, changed, saved as the player's own copy or new,
// and what becomes of the maze and the save folder.

#include "shell/maze_file_questions.h"

#include "edit_maze_fixtures.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include "level/level_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace corvennel {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TempDir;

// The maze the command starts from.
enum class Start {
    Level3,           // shipped level 3, loaded
    Level3Changed,    // the same with a cell painted
    Level3Unsaveable, // changed, and the save folder cannot be made
    OwnCopyOfLevel3,  // changed and saved: the player's copy hides the shipped one
    NewMazeChanged,   // a new maze with a cell painted
};

// Run maps each value to one call on MazeFileQuestions. The names must differ from those of Start
// and UnsavedChanges, since all three enums are brought into the same scope below.
enum class Command { Load, New, QuickSave, SaveAsked, Revert, MayDiscard };

// One row of the table. The lists of answers must hold one answer for each box the command opens
// and no more, because the test ends by checking that the queues are empty.
struct Case {
    const char* name;
    Start start;
    Command command;
    // The answers to the boxes, in order.
    std::vector<std::optional<std::string>> texts;
    std::vector<bool> yesNo;
    std::vector<UnsavedChanges> unsaved;
    // What the command returns, asks and says, and where the maze is then.
    bool done;
    std::vector<std::string> asked;
    std::vector<std::string> questions;
    // Only the beginnings are compared, so whatever a message says after "Cannot load level 9."
    // and its line break is left open.
    std::vector<std::string> messageStarts;
    std::string caption;
    std::vector<std::string> savedFiles;
};

// These follow the form ScriptedDialogs records: title, prompt and preset joined by bars. Load
// offers 1 even with level 3 open, while saving offers the maze's own number, or 1 for a new maze.
const std::string kAskLoad = "Load Maze|Level Index: (Must be a number)|1";
const std::string kAskSave1 = "Save Maze|Level Index: (Must be a number)|1";
const std::string kAskSave3 = "Save Maze|Level Index: (Must be a number)|3";
const std::string kSaveLevel3 = "Maze Editor|Save changes to level 3?";
const std::string kSaveNewMaze = "Maze Editor|Save the new maze?";
const std::string kReplace5 = "Save Maze|Level 5 already exists. Replace it?";
const std::string kRevert3 =
    "Revert to Shipped Level|Remove your own level 3 and go back to the shipped one?";
const std::string kLevel3 = "Maze Editor [Level3]";
const std::string kLevel5 = "Maze Editor [Level5]";
const std::string kNoNumber = "The level index must be a number from -32768 to 32767.";

using enum Start;
using enum Command;
using enum UnsavedChanges;

// The values stand in the order of Case's fields. The rows build strings such as kLevel3 + "*" at
// program start, so the constants they use must stay above this table: such objects in one source
// file are initialised from top to bottom.
const Case kCases[] = {
    {"load asks for a number", Level3, Load, {"5"}, {}, {}, true, {kAskLoad}, {}, {}, kLevel5, {}},
    {"a cancelled load keeps the maze",
     Level3,
     Load,
     {std::nullopt},
     {},
     {},
     false,
     {kAskLoad},
     {},
     {},
     kLevel3,
     {}},
    {"a load of no number says so",
     Level3,
     Load,
     {"x"},
     {},
     {},
     false,
     {kAskLoad},
     {},
     {kNoNumber},
     kLevel3,
     {}},
    {"a level that cannot be read asks nothing about the changes",
     Level3Changed,
     Load,
     {"9"},
     {},
     {},
     false,
     {kAskLoad},
     {},
     {"Cannot load level 9.\n"},
     kLevel3 + "*",
     {}},
    {"load over changes, Cancel",
     Level3Changed,
     Load,
     {"5"},
     {},
     {Cancel},
     false,
     {kAskLoad},
     {kSaveLevel3},
     {},
     kLevel3 + "*",
     {}},
    {"load over changes, Save",
     Level3Changed,
     Load,
     {"5"},
     {},
     {Save},
     true,
     {kAskLoad},
     {kSaveLevel3},
     {},
     kLevel5,
     {"Maze3.lvgrd"}},
    {"load over changes, Discard",
     Level3Changed,
     Load,
     {"5"},
     {},
     {Discard},
     true,
     {kAskLoad},
     {kSaveLevel3},
     {},
     kLevel5,
     {}},
    {"load over changes whose save fails",
     Level3Unsaveable,
     Load,
     {"5"},
     {},
     {Save},
     false,
     {kAskLoad},
     {kSaveLevel3},
     {"Cannot save level 3.\n"},
     kLevel3 + "*",
     {}},
    {"new over an unchanged maze asks nothing",
     Level3,
     New,
     {},
     {},
     {},
     true,
     {},
     {},
     {},
     "Maze Editor [New Maze]",
     {}},
    {"saving a new maze before New asks for a number and before replacing",
     NewMazeChanged,
     New,
     {"5"},
     {false},
     {Save},
     false,
     {kAskSave1},
     {kSaveNewMaze, kReplace5},
     {},
     "Maze Editor [New Maze]*",
     {}},
    {"Save writes the maze's own number without asking",
     Level3Changed,
     QuickSave,
     {},
     {},
     {},
     true,
     {},
     {},
     {},
     kLevel3,
     {"Maze3.lvgrd"}},
    {"Save of a new maze asks for a number",
     NewMazeChanged,
     QuickSave,
     {"6"},
     {},
     {},
     true,
     {kAskSave1},
     {},
     {},
     "Maze Editor [Level6]",
     {"Maze6.lvgrd"}},
    {"a failed save says why",
     Level3Unsaveable,
     QuickSave,
     {},
     {},
     {},
     false,
     {},
     {},
     {"Cannot save level 3.\n"},
     kLevel3 + "*",
     {}},
    {"Save... under the maze's own number asks nothing more",
     Level3Changed,
     SaveAsked,
     {"3"},
     {},
     {},
     true,
     {kAskSave3},
     {},
     {},
     kLevel3,
     {"Maze3.lvgrd"}},
    {"Save... over another level asks first",
     Level3Changed,
     SaveAsked,
     {"5"},
     {true},
     {},
     true,
     {kAskSave3},
     {kReplace5},
     {},
     kLevel5,
     {"Maze5.lvgrd"}},
    {"Save... cancelled",
     Level3Changed,
     SaveAsked,
     {std::nullopt},
     {},
     {},
     false,
     {kAskSave3},
     {},
     {},
     kLevel3 + "*",
     {}},
    {"revert of the shipped level itself asks nothing",
     Level3,
     Revert,
     {},
     {},
     {},
     false,
     {},
     {},
     {},
     kLevel3,
     {}},
    {"revert, No keeps the player's copy",
     OwnCopyOfLevel3,
     Revert,
     {},
     {false},
     {},
     false,
     {},
     {kRevert3},
     {},
     kLevel3,
     {"Maze3.lvgrd"}},
    {"revert, Yes removes the player's copy",
     OwnCopyOfLevel3,
     Revert,
     {},
     {true},
     {},
     true,
     {},
     {kRevert3},
     {},
     kLevel3,
     {}},
    {"leaving an unchanged maze asks nothing",
     Level3,
     MayDiscard,
     {},
     {},
     {},
     true,
     {},
     {},
     {},
     kLevel3,
     {}},
    {"leaving a changed new maze, Cancel",
     NewMazeChanged,
     MayDiscard,
     {},
     {},
     {Cancel},
     false,
     {},
     {kSaveNewMaze},
     {},
     "Maze Editor [New Maze]*",
     {}},
};

// Each row gets a fresh fixture, with levels 3 and 5 shipped and no folder yet for the player's
// own files, so a case sees only the saves made for it.
class MazeFileQuestionsTest : public ::testing::TestWithParam<Case> {
  protected:
    MazeFileQuestionsTest() {
        fs::create_directories(shipped_);
        // The constructor uses EXPECT because googletest's ASSERT macros return from the function
        // in a way a constructor does not allow.
        EXPECT_TRUE(WriteLevelFile(shipped_ / "Maze3.lvgrd",
                                   testing::LevelFromPicture({"#######", "#E...X#", "#######"})));
        EXPECT_TRUE(WriteLevelFile(shipped_ / "Maze5.lvgrd", testing::LevelFromPicture({"#E.X#"})));
    }

    // The order matters: the maze is loaded or made, then painted, then saved, and the save folder
    // is blocked last. The function returns void because ASSERT_TRUE needs that.
    void Prepare(Start start) {
        if (start == NewMazeChanged) {
            document_.New();
        } else {
            ASSERT_TRUE(document_.Load(3));
        }
        if (start != Level3) {
            // Cell (9, 9) lies outside the 7 by 3 picture of level 3, so the paint changes the
            // maze without touching its walls or corridor.
            document_.EditCell(MapAction::Paint, {9, 9}, 25);
        }
        if (start == OwnCopyOfLevel3) {
            ASSERT_TRUE(document_.Save(3));
        }
        if (start == Level3Unsaveable) {
            // A folder cannot be made under a name a file already holds. The temporary stream
            // closes at the end of the statement, so the file is in place before the command runs.
            std::ofstream(own_) << "a file where the save folder would be made";
        }
    }

    bool Run(Command command) {
        MazeFileQuestions questions(document_, dialogs_);
        switch (command) {
        case Load: return questions.Load();
        case New: return questions.New();
        case QuickSave: return questions.QuickSave();
        case SaveAsked: return questions.SaveUnderAskedNumber();
        case Revert: return questions.RevertToShippedLevel();
        case MayDiscard: return questions.MayDiscardChanges();
        }
        // Reached only by a value with no case above. A new Command needs its own case, or Run
        // reports false without calling anything.
        return false;
    }

    // A missing folder and the plain file of Level3Unsaveable both give an empty list, as neither
    // is a directory.
    std::vector<std::string> SavedFiles() const {
        std::vector<std::string> names;
        if (fs::is_directory(own_)) {
            for (const auto& entry : fs::directory_iterator(own_)) {
                names.push_back(entry.path().filename().string());
            }
        }
        // directory_iterator promises no order, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are initialised in this order: the paths are built from dir_ and the document from
    // the paths, so dir_ must stay first and document_ below both paths.
    TempDir dir_;
    fs::path shipped_ = dir_ / "shipped";
    fs::path own_ = dir_ / "own";
    // own_ comes before shipped_ in the list, so a player's copy hides the shipped level, and own_
    // is also where saves go.
    MazeDocument document_{LevelFolders({own_, shipped_}, own_, true)};
    ScriptedDialogs dialogs_;
};

TEST_P(MazeFileQuestionsTest, AsksAndSaysWhatTheCommandNeeds) {
    const Case& c = GetParam();
    Prepare(c.start);
    dialogs_.texts.assign(c.texts.begin(), c.texts.end());
    dialogs_.yesNo.assign(c.yesNo.begin(), c.yesNo.end());
    dialogs_.unsaved.assign(c.unsaved.begin(), c.unsaved.end());

    EXPECT_EQ(Run(c.command), c.done);
    EXPECT_EQ(dialogs_.asked, c.asked);
    EXPECT_EQ(dialogs_.questions, c.questions);
    // ASSERT stops here on a wrong count, since the loop below indexes the messages by the
    // expected count.
    ASSERT_EQ(dialogs_.messages.size(), c.messageStarts.size());
    for (std::size_t i = 0; i < c.messageStarts.size(); ++i) {
        EXPECT_TRUE(dialogs_.messages[i].starts_with(c.messageStarts[i])) << dialogs_.messages[i];
    }
    EXPECT_EQ(document_.Caption(), c.caption);
    EXPECT_EQ(SavedFiles(), c.savedFiles);
    // Every answer was wanted.
    EXPECT_TRUE(dialogs_.texts.empty() && dialogs_.yesNo.empty() && dialogs_.unsaved.empty());
}

// Googletest accepts only letters, digits and underscores in these names, and each must be unique.
// A run of other characters becomes one underscore, with none at the start: "Save... cancelled"
// gives Save_cancelled. Two names that differ only in punctuation would clash.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* letter = info.param.name; *letter != '\0'; ++letter) {
        // The cast is needed because isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(*letter)) != 0) {
            name += *letter;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(FileCommands, MazeFileQuestionsTest, ::testing::ValuesIn(kCases),
                         CaseName);

} // namespace
} // namespace corvennel
