#include "shell/game_input.h"

#include "game/play_loop.h"

#include <QWheelEvent>
#include <QWidget>

#include <memory>

namespace corvennel {
namespace {

// Milliseconds between two looks at the gamepads: every pass while one is
// plugged in, else once a second for one being plugged in.
constexpr int kGamepadPollMs = kPassIntervalMs;
constexpr int kGamepadLookMs = 1000;

// Held by either source, as the player may walk with one and turn with the other.
HeldKeys HeldByEither(const HeldKeys& a, const HeldKeys& b) {
    HeldKeys held;
    held.left = a.left || b.left;
    held.right = a.right || b.right;
    held.up = a.up || b.up;
    held.down = a.down || b.down;
    held.strafeLeft = a.strafeLeft || b.strafeLeft;
    held.strafeRight = a.strafeRight || b.strafeRight;
    return held;
}

} // namespace

GameInput::GameInput(QWidget& window, QWidget& view, const KeyBindings& bindings,
                     KeyCommands commands)
    : keyboard_(window, bindings, commands), gamepad_(commands.pause, commands.map), mouse_(view),
      view_(view), zoomIn_(commands.zoomIn), zoomOut_(commands.zoomOut) {
    view_.installEventFilter(this);
    connect(&gamepadTimer_, &QTimer::timeout, this, &GameInput::PollGamepad);
    if (gamepad_.Available()) {
        gamepadTimer_.start(kGamepadLookMs);
    }
    KeyRepeatFilter::AskForDetectableRepeat();
    keyRepeats_ = std::make_unique<KeyRepeatFilter>(window);
}

GameInput::~GameInput() {
    gamepadTimer_.stop();
}

HeldKeys GameInput::Held() {
    HeldKeys held = HeldByEither(keyboard_.Held(), gamepad_.Held());
    held.mouseTurn = mouse_.TakeTurn();
    return held;
}

bool GameInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || event->type() != QEvent::Wheel) {
        return false;
    }
    const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
    const std::function<void()>& zoom = turn > 0 ? zoomIn_ : zoomOut_;
    if (turn != 0 && zoom) {
        zoom();
    }
    return false;
}

void GameInput::PollGamepad() {
    gamepad_.Poll();
    const int interval = gamepad_.Connected() ? kGamepadPollMs : kGamepadLookMs;
    if (gamepadTimer_.interval() != interval) {
        gamepadTimer_.setInterval(interval);
    }
}

} // namespace corvennel
