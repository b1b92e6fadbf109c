#pragma once

#include "editor/maze_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace corvennel {

// What to do with unsaved changes when the editor is left.
enum class UnsavedChanges { Save, Discard, Cancel };

// What the Load and Save lists ask for: the plain prompt's words, and the
// levels to choose from with the number the list offers first.
struct LevelPickRequest {
    std::string title;
    std::string prompt;
    std::string preset; // what the plain prompt starts with
    std::vector<MazeListEntry> levels;
    std::int16_t offered = 1;
};

// What Edit > "Generate Maze..." asks for: one of the generator's layouts by
// its name, the seed that fixes every choice, and the maze's side in cells.
struct MazeToGenerate {
    std::string Layout = "maze";
    std::uint64_t Seed = 1;
    int Size = 41;
};

// The maze editor's modal boxes. The window shows real Qt boxes; tests answer them.
class EditMazeDialogs {
  public:
    virtual ~EditMazeDialogs() = default;

    // Asks for a line of text starting from `preset`; nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                               const std::string& preset) = 0;
    // Asks for a level number from the list of levels; the number chosen or
    // typed as text, nothing when cancelled. Boxes without a list ask with
    // the plain prompt.
    virtual std::optional<std::string> AskLevel(const LevelPickRequest& request) {
        return AskText(request.prompt, request.title, request.preset);
    }
    // Asks what maze to generate, starting from `last`; nothing when cancelled.
    virtual std::optional<MazeToGenerate> AskMazeToGenerate(const MazeToGenerate& last) = 0;
    // Shows `text` with an OK button; returns once closed.
    virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
    // The colour picker, starting at `current` (0x00BBGGRR); nothing when cancelled.
    virtual std::optional<std::int32_t> AskColour(std::int32_t current) = 0;
    // Asks `question` with Yes and No, No being the default; true for Yes.
    virtual bool AskYesNo(const std::string& question, const std::string& title) = 0;
    // Asks `question` with Save, Discard and Cancel, Save being the default.
    virtual UnsavedChanges AskSaveChanges(const std::string& question,
                                          const std::string& title) = 0;
};

// The boxes as real modal Qt dialogs over `parent`.
class QtEditMazeDialogs : public EditMazeDialogs {
  public:
    explicit QtEditMazeDialogs(QWidget& parent) : parent_(parent) {}

    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& preset) override;
    std::optional<std::string> AskLevel(const LevelPickRequest& request) override;
    std::optional<MazeToGenerate> AskMazeToGenerate(const MazeToGenerate& last) override;
    void ShowMessage(const std::string& text, const std::string& title) override;
    std::optional<std::int32_t> AskColour(std::int32_t current) override;
    bool AskYesNo(const std::string& question, const std::string& title) override;
    UnsavedChanges AskSaveChanges(const std::string& question, const std::string& title) override;

  private:
    QWidget& parent_;
};

} // namespace corvennel
