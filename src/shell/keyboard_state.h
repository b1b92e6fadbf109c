#pragma once

#include "game/held_keys.h"

#include <QObject>

#include <functional>

class QWidget;

namespace corvennel {

// Watches every key event of the application and keeps which arrow keys are
// held as of the events handled so far. Keys pressed in `window` count
// whichever of its controls has the focus; keys pressed in a menu or a box
// do not, but their releases do. Escape pressed in `window` calls `onEscape`.
class KeyboardState : public QObject {
    Q_OBJECT
  public:
    KeyboardState(QWidget& window, std::function<void()> onEscape);
    ~KeyboardState() override;

    HeldKeys Held() const { return held_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsForWindow(QObject* watched) const;

    QWidget& window_;
    std::function<void()> onEscape_;
    HeldKeys held_;
};

} // namespace corvennel
