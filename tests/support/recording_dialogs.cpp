/*
 * Plays the user's part for the game's boxes: a message or question becomes one line of text, and
 * a question is answered from the front of `answers`.
 */
#include "support/recording_dialogs.h"

#include <stdexcept>

namespace corvennel::testing {

void RecordingDialogs::ShowMessage(const std::string& text, const std::string& title,
                                   MessageIcon icon) {
    const std::string line = "message [" + title + "] " + text +
                             (icon == MessageIcon::Information ? " (information)" : " (no icon)");
    messages.push_back(line);
    Write(line);
    // Runs last, so a callback that looks at the lists already finds this message there.
    onMessage();
}

std::optional<std::string> RecordingDialogs::AskText(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& preset) {
    // Written before the queue is checked, so the log shows the question even when no answer was
    // queued.
    Write("ask [" + title + "] " + prompt + " preset " + preset);
    if (answers.empty()) {
        throw std::logic_error("a box asked for text but no answer was queued: " + prompt);
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

void RecordingDialogs::Write(const std::string& line) {
    if (log_ != nullptr) {
        log_->push_back(line);
    }
}

} // namespace corvennel::testing
