#pragma once

#include "game/held_keys.h"
#include "shell/gamepad.h"
#include "shell/key_bindings.h"
#include "shell/key_repeat_filter.h"
#include "shell/keyboard_state.h"
#include "shell/mouse_turning.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace corvennel {

// The player's controls as one source: the keys held in `window`, the
// gamepad, and the mouse over `view` make the held keys of each pass.
// Escape, Enter and Pause (Start on a pad) call `commands`.
class GameInput : public QObject {
  public:
    GameInput(QWidget& window, QWidget& view, const KeyBindings& bindings, KeyCommands commands);
    ~GameInput() override;

    // What the keyboard or the gamepad holds, with the mouse's turn since
    // the last pass, which this takes.
    HeldKeys Held();

    // Forgets every key held, as when the bindings change under them.
    void ReleaseKeys() { keyboard_.ReleaseAll(); }
    MouseTurning& Mouse() { return mouse_; }
    Gamepad& Pad() { return gamepad_; }
    // One poll of the gamepads, as the gamepad timer gives it: every pass
    // while a pad is plugged in, else once a second for one being plugged in.
    void PollGamepad();

  protected:
    // The wheel over the view zooms the map.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyboardState keyboard_;
    Gamepad gamepad_;
    MouseTurning mouse_;
    QTimer gamepadTimer_;
    std::unique_ptr<KeyRepeatFilter> keyRepeats_;
    QWidget& view_;
    std::function<void()> zoomIn_;
    std::function<void()> zoomOut_;
};

} // namespace corvennel
