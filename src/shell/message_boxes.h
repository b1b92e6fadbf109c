#pragma once

#include "game/dialogs.h"
#include "game/play_loop.h"

class QWidget;

namespace corvennel {

// The game's message and input boxes as real modal Qt boxes over `parent`.
// Play holds while one is open: no pass runs from the box's own event loop.
class MessageBoxes : public Dialogs {
  public:
    MessageBoxes(QWidget& parent, PlayLoop& loop) : parent_(parent), loop_(loop) {}

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& preset) override;

  private:
    QWidget& parent_;
    PlayLoop& loop_;
};

} // namespace corvennel
