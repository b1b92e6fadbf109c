/*
 * Carries the maze editor's File commands from the player's answers to the document. Questions go
 * through `dialogs_` and changes through `document_`, and a command that would drop the current
 * maze passes MayDiscardChanges before touching it. A false result covers both a cancelled
 * question and a failure; failures are reported where they occur, so callers need show nothing
 * more.
 */
#include "shell/maze_file_questions.h"

#include "game/level_number.h"

namespace corvennel {

namespace {

// The answer to a Save/Discard/Cancel question, `save` run for Save.
template <typename SaveFunction> bool MayGoOn(UnsavedChanges answer, SaveFunction save) {
    // `save` runs for Save alone, and its result becomes the answer: a save that fails or is
    // cancelled stops the command, so the changes are not lost.
    switch (answer) {
    case UnsavedChanges::Save: return save();
    case UnsavedChanges::Discard: return true;
    case UnsavedChanges::Cancel: return false;
    }
    // Reached only by a value outside the three listed, which counts as Cancel.
    return false;
}

} // namespace

std::optional<std::int16_t> MazeFileQuestions::AskLevelNumber(const std::string& title,
                                                              std::int16_t preset,
                                                              std::optional<std::int16_t> offered) {
    LevelPickRequest request{title, "Level Index: (Must be a number)", std::to_string(preset),
                             ListMazes(document_.Folders())};
    // Without an offered number the next free one is worked out from the same list the dialog
    // shows, so the two agree.
    request.offered = offered ? *offered : NextFreeLevel(request.levels);
    const auto answer = dialogs_.AskLevel(request);
    if (!answer) {
        return std::nullopt;
    }
    // Text that is no level number gets its message here and then returns empty, just as Cancel
    // does.
    const auto level = ParseLevelNumber(*answer);
    if (!level) {
        dialogs_.ShowMessage("The level index must be a number from -32768 to 32767.", title);
    }
    return level;
}

bool MazeFileQuestions::Load() {
    // Offers the current maze's number first.
    const auto level = AskLevelNumber("Load Maze", 1, document_.LevelNumber());
    if (!level) {
        return false;
    }
    // A level that cannot be read leaves the maze, its caption and its history
    // as they were, and asks nothing about them.
    const std::string cannot = "Cannot load level " + std::to_string(*level) + ".\n";
    std::string why;
    if (!document_.CanLoad(*level, &why)) {
        dialogs_.ShowMessage(cannot + why, "Load Maze");
        return false;
    }
    if (!MayDiscardChanges()) {
        return false;
    }
    // Can still fail after CanLoad, since a question and perhaps a save have come between; `why`
    // is then filled afresh.
    if (!document_.Load(*level, &why)) {
        dialogs_.ShowMessage(cannot + why, "Load Maze");
        return false;
    }
    return true;
}

bool MazeFileQuestions::New() {
    // Must come before document_.New(), which replaces the maze the question is about.
    if (!MayDiscardChanges()) {
        return false;
    }
    document_.New();
    return true;
}

bool MazeFileQuestions::QuickSave() {
    // A maze that came from no file has no number of its own to go to yet.
    if (!document_.HasLevelFile()) {
        return SaveUnderAskedNumber();
    }
    return SaveAs(document_.LevelNumber());
}

bool MazeFileQuestions::SaveUnderAskedNumber() {
    const auto level = AskLevelNumber("Save Maze", document_.LevelNumber());
    if (!level) {
        return false;
    }
    // The order matters: the question is put only when another level would be replaced, and No
    // leaves without saving.
    if (document_.WouldReplaceAnotherLevel(*level) &&
        !dialogs_.AskYesNo("Level " + std::to_string(*level) + " already exists. Replace it?",
                           "Save Maze")) {
        return false;
    }
    return SaveAs(*level);
}

// Every save here ends in this function, so its failure message is shown once and callers just
// pass the result on.
bool MazeFileQuestions::SaveAs(std::int16_t level) {
    std::string why;
    if (document_.Save(level, &why)) {
        return true;
    }
    dialogs_.ShowMessage("Cannot save level " + std::to_string(level) + ".\n" + why, "Save Maze");
    return false;
}

bool MazeFileQuestions::RevertToShippedLevel() {
    // Read before the revert, so that the question and the failure message name the same level.
    const std::int16_t level = document_.LevelNumber();
    const std::string title = "Revert to Shipped Level";
    // Without an own copy over a shipped level this returns false with no question or message.
    if (!document_.ShadowsShippedLevel() ||
        !dialogs_.AskYesNo("Remove your own level " + std::to_string(level) +
                               " and go back to the shipped one?",
                           title)) {
        return false;
    }
    if (!document_.RevertToShippedLevel()) {
        dialogs_.ShowMessage("Cannot revert level " + std::to_string(level) + ".", title);
        return false;
    }
    return true;
}

bool MazeFileQuestions::MayDiscardChanges() {
    if (!document_.IsModified()) {
        return true;
    }
    // A new maze has no number yet: saving it asks for one, as Save... does.
    if (!document_.HasLevelFile()) {
        // Cancelling the number question that follows Save also gives false, so the new maze is
        // kept.
        return MayGoOn(dialogs_.AskSaveChanges("Save the new maze?", "Maze Editor"),
                       [this] { return SaveUnderAskedNumber(); });
    }
    const std::int16_t level = document_.LevelNumber();
    return MayGoOn(dialogs_.AskSaveChanges("Save changes to level " + std::to_string(level) + "?",
                                           "Maze Editor"),
                   [this, level] { return SaveAs(level); });
}

} // namespace corvennel
