/*
 * Keeps the edits in one deque split at done_: Push cuts off the undone tail before it appends,
 * and Undo and Redo move the split by one and return the Region of the step they crossed. The
 * saved place is a position in the same deque, so cutting either end may shift or lose it.
 */
#include "editor/edit_history.h"

namespace corvennel {

EditHistory::EditHistory(std::size_t limit) : limit_(limit) {}

void EditHistory::Push(std::unique_ptr<EditCommand> done) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (saved_ && *saved_ > done_) {
        saved_.reset(); // the saved state was undone and can no longer come back
    }
    steps_.push_back(std::move(done));
    ++done_;
    if (steps_.size() > limit_) {
        steps_.pop_front();
        --done_;
        // Dropping the front step moves every position down by one. A save at 0 lay before that
        // step, so it becomes empty, which equals no done_.
        saved_ = saved_ && *saved_ > 0 ? std::optional(*saved_ - 1) : std::nullopt;
    }
}

bool EditHistory::CanUndo() const {
    return done_ > 0;
}

bool EditHistory::CanRedo() const {
    return done_ < steps_.size();
}

CellRect EditHistory::Undo(MazeContent& maze) {
    if (!CanUndo()) {
        return {};
    }
    --done_;
    steps_[done_]->Undo(maze);
    return steps_[done_]->Region();
}

CellRect EditHistory::Redo(MazeContent& maze) {
    if (!CanRedo()) {
        return {};
    }
    steps_[done_]->Redo(maze);
    return steps_[done_++]->Region();
}

void EditHistory::MarkSaved() {
    saved_ = done_;
}

bool EditHistory::IsModified() const {
    return saved_ != done_;
}

void EditHistory::Reset() {
    steps_.clear();
    done_ = 0;
    saved_ = 0;
}

} // namespace corvennel
