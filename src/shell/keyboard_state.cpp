#include "shell/keyboard_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace corvennel {

KeyboardState::KeyboardState(QWidget& window, std::function<void()> onEscape)
    : window_(window), onEscape_(std::move(onEscape)) {
    qApp->installEventFilter(this);
}

KeyboardState::~KeyboardState() {
    qApp->removeEventFilter(this);
}

namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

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
        held_ = HeldKeys{};
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) {
        // A held arrow repeats many times a second; the game only needs the
        // first press and the last release, so the repeats stop here instead
        // of travelling through every widget of the window.
        return IsArrow(key->key()) && IsForWindow(watched);
    }
    const bool down = type == QEvent::KeyPress;
    // A key pressed in a menu or a box is not for the game; a release counts
    // wherever it lands, so that no key stays held by mistake.
    if (down && !IsForWindow(watched)) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Left: held_.left = down; break;
    case Qt::Key_Right: held_.right = down; break;
    case Qt::Key_Up: held_.up = down; break;
    case Qt::Key_Down: held_.down = down; break;
    case Qt::Key_Escape:
        if (down) {
            onEscape_();
        }
        break;
    default: break;
    }
    return false;
}

} // namespace corvennel
