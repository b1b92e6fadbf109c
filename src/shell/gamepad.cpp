/*
 * Reads one game controller through SDL and turns it into held directions and single presses of
 * Start and Back. The constructor opens the subsystem and the first usable pad; from then on Poll
 * drains SDL's events, notices when the open pad goes and looks for another. Held only reads the
 * open pad and leaves presses to Poll. The handle, the instance id and the two button states
 * belong together and are reset together in Close.
 */
#include "shell/gamepad.h"

#include <SDL.h>

namespace corvennel {

namespace {

// How far a stick leans, of 32767, before it counts as held: half way, so
// resting thumbs never walk.
constexpr Sint16 kStickHeld = 16384;

// The class keeps its pad as a void pointer, which spares the header SDL's own types; this gives
// the type back.
SDL_GameController* Controller(void* controller) {
    return static_cast<SDL_GameController*>(controller);
}

} // namespace

Gamepad::Gamepad(std::function<void()> onStart, std::function<void()> onBack)
    : onStart_(std::move(onStart)), onBack_(std::move(onBack)) {
    // The game has its own window and signal handling; SDL only reads pads,
    // whichever window has the focus.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The hints are set first because SDL looks at the signal one while it starts up.
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (available_) {
        OpenFirst();
    }
}

Gamepad::~Gamepad() {
    if (available_) {
        // The pad must be closed while its subsystem is still open, as the handle is no use
        // afterwards.
        Close();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_Quit();
    }
}

void Gamepad::OpenFirst() {
    for (int index = 0; index < SDL_NumJoysticks() && controller_ == nullptr; ++index) {
        if (!SDL_IsGameController(index)) {
            continue;
        }
        if (SDL_GameController* opened = SDL_GameControllerOpen(index)) {
            controller_ = opened;
            // Removal events name a pad by instance id, not by the index it was opened with, so
            // the id is kept for Poll to compare.
            instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
            // A Start held while plugged in is no press.
            startDown_ = SDL_GameControllerGetButton(opened, SDL_CONTROLLER_BUTTON_START) != 0;
            backDown_ = SDL_GameControllerGetButton(opened, SDL_CONTROLLER_BUTTON_BACK) != 0;
        }
    }
}

void Gamepad::Close() {
    if (controller_ != nullptr) {
        SDL_GameControllerClose(Controller(controller_));
        controller_ = nullptr;
        instance_ = -1;
        startDown_ = false;
        backDown_ = false;
    }
}

void Gamepad::Poll() {
    if (!available_) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == instance_) {
            Close();
        }
    }
    if (controller_ == nullptr) {
        OpenFirst(); // a pad plugged in, or another one left when one went
        return;
    }
    const bool start =
        SDL_GameControllerGetButton(Controller(controller_), SDL_CONTROLLER_BUTTON_START) != 0;
    // Only the change from up to down counts: Start held over three polls is a press at the first
    // and none at the next two.
    const bool pressed = start && !startDown_;
    // Stored before the callback runs, so that a poll made from within it would not see the same
    // press again.
    startDown_ = start;
    if (pressed && onStart_) {
        onStart_();
    }
    const bool back =
        SDL_GameControllerGetButton(Controller(controller_), SDL_CONTROLLER_BUTTON_BACK) != 0;
    const bool backPressed = back && !backDown_;
    backDown_ = back;
    if (backPressed && onBack_) {
        onBack_();
    }
}

HeldKeys Gamepad::Held() const {
    HeldKeys held;
    if (controller_ == nullptr) {
        return held;
    }
    SDL_GameController* pad = Controller(controller_);
    auto button = [pad](SDL_GameControllerButton which) {
        return SDL_GameControllerGetButton(pad, which) != 0;
    };
    const Sint16 x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const Sint16 y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    // SDL's vertical axis is negative upwards: y = -20000 holds up, y = 10000 holds nothing. Stick
    // and d-pad are joined, so opposite directions can both be held when the two disagree.
    held.up = y <= -kStickHeld || button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    held.down = y >= kStickHeld || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    held.left = x <= -kStickHeld || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    held.right = x >= kStickHeld || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    held.strafeLeft = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    held.strafeRight = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    return held;
}

} // namespace corvennel
