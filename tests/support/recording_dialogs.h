#pragma once

#include "game/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvennel::testing {

// Answers the game's boxes from a queue, as a player would, and writes down
// what they showed: "message [title] text (information)" or "(no icon)", and
// "ask [title] prompt preset text". Messages also go to `messages`; every line
// goes to the shared log when one is given.
class RecordingDialogs final : public Dialogs {
  public:
    RecordingDialogs() = default;
    explicit RecordingDialogs(std::vector<std::string>& log) : log_(&log) {}

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    // Takes the next queued answer; std::nullopt stands for Cancel.
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& preset) override;

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> messages;
    // Runs after each message is written down, while the box would be open.
    std::function<void()> onMessage = [] {};

  private:
    void Write(const std::string& line);

    std::vector<std::string>* log_ = nullptr;
};

} // namespace corvennel::testing
