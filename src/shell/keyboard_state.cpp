#include "shell/keyboard_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace corvennel {

KeyboardState::KeyboardState(QWidget& window, const KeyBindings& bindings, KeyCommands commands)
    : window_(window), bindings_(bindings), commands_(std::move(commands)) {
    qApp->installEventFilter(this);
}

KeyboardState::~KeyboardState() {
    qApp->removeEventFilter(this);
}

HeldKeys KeyboardState::Held() const {
    HeldKeys held;
    for (const auto& [key, action] : held_) {
        HoldAction(held, action);
    }
    return held;
}

bool KeyboardState::IsForWindow(QObject* watched) const {
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
        return widget->window() == &window_;
    }
    return watched == window_.windowHandle();
}

bool KeyboardState::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate) {
        // Releases that happen elsewhere never reach us; forget what was held.
        held_.clear();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto bound = bindings_.ActionOfPress(KeyOfEvent(key->key(), key->modifiers()));
    if (key->key() == Qt::Key_Tab && bound && qobject_cast<QWidget*>(watched) != nullptr &&
        IsForWindow(watched)) {
        // Tab would move the focus between the window's controls; bound to
        // an action it is the game's alone.
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
            HandleKey(key->key(), key->modifiers(), true, true);
        }
        return true;
    }
    if (key->isAutoRepeat()) {
        // A held key repeats many times a second; the game only needs the
        // first press and the last release, so the repeats of its keys stop
        // here instead of travelling through every widget of the window.
        return bindings_.ActionOfPress(KeyOfEvent(key->key(), key->modifiers())).has_value() &&
               IsForWindow(watched);
    }
    const bool down = type == QEvent::KeyPress;
    // A key pressed in a menu or a box is not for the game; a release counts
    // wherever it lands, so that no key stays held by mistake.
    if (down && !IsForWindow(watched)) {
        return false;
    }
    // A key from the window system reaches the window's QWindow and then its
    // widget: held keys may count twice, but a command acts once, for the widget.
    HandleKey(key->key(), key->modifiers(), down, qobject_cast<QWidget*>(watched) != nullptr);
    return false;
}

void KeyboardState::HandleKey(int key, Qt::KeyboardModifiers modifiers, bool down, bool commands) {
    const QKeyCombination combination = KeyOfEvent(key, modifiers);
    if (!down) {
        held_.erase(combination.key());
        return;
    }
    if (key == Qt::Key_Escape) {
        if (commands) {
            commands_.escape();
        }
        return;
    }
    // Alt+Enter belongs to full screen.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & Qt::AltModifier)) {
        if (commands) {
            commands_.enter();
        }
        return;
    }
    const auto action = bindings_.ActionOfPress(combination);
    if (!action) {
        return;
    }
    if (!IsCommandAction(*action)) {
        held_[combination.key()] = *action;
    } else if (commands) {
        RunCommand(*action);
    }
}

void KeyboardState::RunCommand(GameAction action) const {
    const std::function<void()>& command = action == GameAction::Pause       ? commands_.pause
                                           : action == GameAction::Map       ? commands_.map
                                           : action == GameAction::MapZoomIn ? commands_.zoomIn
                                                                             : commands_.zoomOut;
    if (command) {
        command();
    }
}

} // namespace corvennel
