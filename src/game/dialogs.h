#pragma once

#include <optional>
#include <string>

namespace corvennel {

// The icon a message box shows beside its text.
enum class MessageIcon { None, Information };

// The game's modal boxes. While one is open, play holds: no pass runs and no
// key reaches the game. The window shows real boxes; tests answer them.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Shows `text` with an OK button under the title `title`; returns once closed.
    virtual void ShowMessage(const std::string& text, const std::string& title,
                             MessageIcon icon) = 0;
    // Asks for a line of text, starting from `preset`. Nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                               const std::string& preset) = 0;
};

} // namespace corvennel
