// The gamepad where the game is built without SDL: there never is one.
#include "shell/gamepad.h"

namespace corvennel {

Gamepad::Gamepad(std::function<void()> onStart, std::function<void()> onBack)
    : onStart_(std::move(onStart)), onBack_(std::move(onBack)) {}
Gamepad::~Gamepad() = default;
void Gamepad::OpenFirst() {}
void Gamepad::Close() {}
void Gamepad::Poll() {}
HeldKeys Gamepad::Held() const {
    return {};
}

} // namespace corvennel
