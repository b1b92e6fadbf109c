#pragma once

#include "game/held_keys.h"

#include <functional>

namespace corvennel {

// Gamepads through SDL's game controller interface: the left stick or the
// d-pad walks and turns, the shoulder buttons step sideways, Start pauses,
// Back shows or hides the map.
// Pads may come and go while the game runs; without SDL's game controller
// subsystem, or without any pad, nothing is held and nothing happens.
class Gamepad {
  public:
    // Opens SDL's game controller subsystem alone (no video, no sound).
    explicit Gamepad(std::function<void()> onStart, std::function<void()> onBack = {});
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Whether SDL's game controller subsystem is open.
    bool Available() const { return available_; }
    // Whether a pad is open now.
    bool Connected() const { return controller_ != nullptr; }

    // Takes what happened since the last poll: pads plugged in or out, and
    // a press of Start, which calls `onStart`, or of Back, `onBack`.
    void Poll();
    // What the open pad holds, as of the last poll.
    HeldKeys Held() const;

  private:
    void OpenFirst();
    void Close();

    std::function<void()> onStart_;
    std::function<void()> onBack_;
    bool available_ = false;
    void* controller_ = nullptr; // the open SDL_GameController
    int instance_ = -1;          // its joystick's instance id
    bool startDown_ = false;
    bool backDown_ = false;
};

} // namespace corvennel
