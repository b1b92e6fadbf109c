#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace corvennel {

// What to do with unsaved changes when the editor is left.
enum class UnsavedChanges { Save, Discard, Cancel };

// The maze editor's modal boxes. The window shows real Qt boxes; tests answer them.
class EditMazeDialogs {
  public:
    virtual ~EditMazeDialogs() = default;

    // Asks for a line of text starting from `preset`; nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                               const std::string& preset) = 0;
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
    void ShowMessage(const std::string& text, const std::string& title) override;
    std::optional<std::int32_t> AskColour(std::int32_t current) override;
    bool AskYesNo(const std::string& question, const std::string& title) override;
    UnsavedChanges AskSaveChanges(const std::string& question, const std::string& title) override;

  private:
    QWidget& parent_;
};

} // namespace corvennel
