#pragma once

#include "editor/maze_document.h"
#include "shell/edit_maze_dialogs.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvennel {

// The maze editor's File commands: what they ask before they load, start,
// save or revert a maze, and the messages that say why one could not. Each
// returns whether the maze changed as asked, so that the window can move its
// view to the new maze.
class MazeFileQuestions {
  public:
    MazeFileQuestions(MazeDocument& document, EditMazeDialogs& dialogs)
        : document_(document), dialogs_(dialogs) {}

    // File > "Load": asks for a level number, then about unsaved changes;
    // true when the level was loaded.
    bool Load();
    // File > "New": asks about unsaved changes; true when a new maze was started.
    bool New();
    // File > "Save": saves to the maze's own number without asking, or asks
    // as "Save..." does for a maze that has none yet; true when saved.
    bool QuickSave();
    // File > "Save...": asks for a level number, and before it replaces
    // another level; true when saved.
    bool SaveUnderAskedNumber();
    // File > "Revert to Shipped Level": asks before it removes the player's
    // copy of the level; true when the shipped level was loaded.
    bool RevertToShippedLevel();
    // Asks whether to save unsaved changes before they are dropped; false
    // when the answer is Cancel or the save failed.
    bool MayDiscardChanges();

  private:
    // Asks from the list of levels, which offers `offered` first; the plain
    // prompt starts from `preset`.
    std::optional<std::int16_t> AskLevelNumber(const std::string& title, std::int16_t preset,
                                               std::optional<std::int16_t> offered = {});
    bool SaveAs(std::int16_t level);

    MazeDocument& document_;
    EditMazeDialogs& dialogs_;
};

} // namespace corvennel
