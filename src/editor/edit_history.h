#pragma once

#include "editor/edit_command.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

namespace corvennel {

// Steps the editor keeps for undo: the oldest goes when one more is added.
inline constexpr std::size_t kHistorySteps = 1000;

// The edits of one maze in the order they were made, with the place up to which
// they are done: undo walks back, redo forward, and a new edit drops the steps
// that were undone. It also remembers the place where the maze was last saved.
class EditHistory {
  public:
    explicit EditHistory(std::size_t limit = kHistorySteps);

    // Adds `done`, an edit already made, as the newest step.
    void Push(std::unique_ptr<EditCommand> done);
    bool CanUndo() const;
    bool CanRedo() const;
    // Takes the newest done step back on `maze`; nothing when there is none.
    // Returns the cells whose look changed.
    CellRect Undo(MazeContent& maze);
    // Makes the oldest undone step again on `maze`; nothing when there is none.
    // Returns the cells whose look changed.
    CellRect Redo(MazeContent& maze);

    // The maze as it stands now is saved.
    void MarkSaved();
    // Whether the maze differs from its last save (or from its load).
    bool IsModified() const;
    // A new history, the maze as it stands counting as saved.
    void Reset();

  private:
    std::size_t limit_;
    std::deque<std::unique_ptr<EditCommand>> steps_;
    // Steps [0, done_) are done, the rest undone.
    std::size_t done_ = 0;
    // Where the maze was saved; none once that place has been dropped from the history.
    std::optional<std::size_t> saved_ = 0;
};

} // namespace corvennel
