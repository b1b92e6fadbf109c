#pragma once

#include "shell/key_bindings.h"

#include <QDialog>

#include <optional>
#include <utility>

class QLabel;
class QSpinBox;
class QTableWidget;

namespace corvennel {

// Options > "Controls...": every action with its two keys. Clicking a key's
// cell waits for the next key pressed and binds it there; Backspace clears
// the cell, Escape gives up waiting. A key another action has already is
// refused with a message; "Defaults" puts every default key back. Below the
// keys, how far the mouse turns (its sensitivity in percent).
class ControlsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ControlsDialog(const KeyBindings& bindings, QWidget* parent = nullptr,
                            int mouseSensitivity = 100);

    const KeyBindings& Bindings() const { return bindings_; }
    int MouseSensitivity() const;
    // The action and slot waiting for a key, if any.
    std::optional<std::pair<GameAction, int>> Waiting() const { return waiting_; }
    // Waits for a key for `slot` of `action`, as a click on its cell does.
    void WaitForKey(GameAction action, int slot);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowKeys();
    void TakeKey(int key, Qt::KeyboardModifiers modifiers);
    void Say(const QString& text);

    KeyBindings bindings_;
    std::optional<std::pair<GameAction, int>> waiting_;
    QTableWidget* table_ = nullptr;
    QLabel* message_ = nullptr;
    QSpinBox* sensitivity_ = nullptr;
};

} // namespace corvennel
