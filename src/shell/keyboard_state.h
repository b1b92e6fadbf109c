#pragma once

#include "game/held_keys.h"
#include "shell/key_bindings.h"

#include <QObject>

#include <functional>
#include <map>

class QWidget;

namespace corvennel {

// What the keys that are not held for moving do, pressed in the game window.
struct KeyCommands {
    std::function<void()> escape; // Escape: play stops
    std::function<void()> pause;  // the Pause action's keys
    std::function<void()> enter;  // Enter or Return
    // The Map action's keys: the map shown or hidden; and its zoom keys.
    std::function<void()> map = {};
    std::function<void()> zoomIn = {};
    std::function<void()> zoomOut = {};
};

// Watches every key event of the application and keeps which movement keys
// are held as of the events handled so far, through `bindings`. Keys pressed
// in `window` count whichever of its controls has the focus; keys pressed in
// a menu or a box do not, but their releases do.
class KeyboardState : public QObject {
    Q_OBJECT
  public:
    KeyboardState(QWidget& window, const KeyBindings& bindings, KeyCommands commands);
    ~KeyboardState() override;

    HeldKeys Held() const;
    // Forgets every key held, as when the bindings change under them.
    void ReleaseAll() { held_.clear(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsForWindow(QObject* watched) const;
    // A press or release of a key: held keys change, and only with
    // `commands` do Escape, Enter and Pause act.
    void HandleKey(int key, Qt::KeyboardModifiers modifiers, bool down, bool commands);
    // Does what a command action's key does.
    void RunCommand(GameAction action) const;

    QWidget& window_;
    const KeyBindings& bindings_;
    KeyCommands commands_;
    // The movement keys down, by key code, with the action each was pressed
    // for: a release ends that action whatever modifiers are down by then,
    // so Alt let go before Left still ends the step.
    std::map<int, GameAction> held_;
};

} // namespace corvennel
