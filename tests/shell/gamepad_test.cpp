// The gamepad through SDL's game controller interface, tested without
// hardware on SDL's virtual joystick.
#include "shell/gamepad.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace corvennel {
namespace {

// A virtual pad with the game controller's axes and buttons, plugged in while
// it lives.
class VirtualPad {
  public:
    // SDL_JoystickAttachVirtual returns the new device's index, or a negative number on failure.
    // Only a good index is opened; otherwise joystick_ stays null, and a test learns of the
    // failure through Plugged().
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick_ != nullptr; }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }
    // Closes the open handle, then detaches the device by its index. Nulling joystick_ makes a
    // second call do nothing, so the destructor may follow an explicit Unplug().
    void Unplug() {
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
            SDL_JoystickDetachVirtual(index_);
            joystick_ = nullptr;
        }
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

bool SameHeld(HeldKeys a, HeldKeys b) {
    return a.left == b.left && a.right == b.right && a.up == b.up && a.down == b.down &&
           a.strafeLeft == b.strafeLeft && a.strafeRight == b.strafeRight;
}

class GamepadTest : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body. The first Poll() takes in what SDL already knows,
    // so a real pad attached to the machine stops the test instead of mixing its input with the
    // virtual pad's.
    void SetUp() override {
        ASSERT_TRUE(gamepad.Available()) << SDL_GetError();
        gamepad.Poll();
        ASSERT_FALSE(gamepad.Connected()) << "no pad before one is plugged in";
    }
    // Declared before gamepad, whose callback counts into it: the counter is zero before the
    // gamepad exists and outlives it.
    int starts = 0;
    Gamepad gamepad{[this] { ++starts; }};
};

TEST_F(GamepadTest, SticksDPadAndShouldersHoldTheMoves) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    gamepad.Poll();
    ASSERT_TRUE(gamepad.Connected());
    EXPECT_TRUE(SameHeld(gamepad.Held(), {}));

    struct Case {
        const char* what;
        std::function<void(VirtualPad&, bool)> press;
        HeldKeys held;
    };
    // Builds a press that moves one axis to `value` and a release that puts it back to 0, the
    // centre. The captures are copies, since the returned function is called after this one has
    // ended.
    auto axis = [](SDL_GameControllerAxis which, Sint16 value) {
        return [which, value](VirtualPad& p, bool down) { p.Axis(which, down ? value : 0); };
    };
    auto button = [](SDL_GameControllerButton which) {
        return [which](VirtualPad& p, bool down) { p.Button(which, down); };
    };
    // SDL's vertical axis is negative upwards, so -32768 is full up. An offset of 9000, about a
    // quarter of the range, must still count as rest, while 20000 must count as a push: the
    // gamepad's threshold has to lie between the two.
    const Case cases[] = {
        {"stick up", axis(SDL_CONTROLLER_AXIS_LEFTY, -32768), {.up = true}},
        {"stick down", axis(SDL_CONTROLLER_AXIS_LEFTY, 32767), {.down = true}},
        {"stick left", axis(SDL_CONTROLLER_AXIS_LEFTX, -20000), {.left = true}},
        {"stick right", axis(SDL_CONTROLLER_AXIS_LEFTX, 20000), {.right = true}},
        {"a resting thumb", axis(SDL_CONTROLLER_AXIS_LEFTX, 9000), {}},
        {"d-pad up", button(SDL_CONTROLLER_BUTTON_DPAD_UP), {.up = true}},
        {"d-pad down", button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), {.down = true}},
        {"d-pad left", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), {.left = true}},
        {"d-pad right", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), {.right = true}},
        {"left shoulder", button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), {.strafeLeft = true}},
        {"right shoulder", button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), {.strafeRight = true}},
        {"another button", button(SDL_CONTROLLER_BUTTON_A), {}},
    };
    for (const Case& c : cases) {
        c.press(pad, true);
        gamepad.Poll();
        EXPECT_TRUE(SameHeld(gamepad.Held(), c.held)) << c.what;
        c.press(pad, false);
        gamepad.Poll();
        EXPECT_TRUE(SameHeld(gamepad.Held(), {})) << c.what << " let go";
    }
    EXPECT_EQ(starts, 0);
}

TEST_F(GamepadTest, StartCallsOncePerPress) {
    VirtualPad pad;
    gamepad.Poll();
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    // The button is still down at the second Poll(), so a press counts on the change from up to
    // down. The release below needs a Poll() of its own, or the next press would look like the
    // same one.
    gamepad.Poll();
    gamepad.Poll();
    EXPECT_EQ(starts, 1) << "held is one press";
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    gamepad.Poll();
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    gamepad.Poll();
    EXPECT_EQ(starts, 2);
}

TEST_F(GamepadTest, APadPluggedOutHoldsNothingAndOnePluggedInAgainIsTaken) {
    {
        // The inner scope ends with the D-pad still down: the destructor unplugs the pad with no
        // release sent, so the Poll() after it has to drop the held move by itself.
        VirtualPad pad;
        gamepad.Poll();
        pad.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
        gamepad.Poll();
        ASSERT_TRUE(gamepad.Held().up);
    }
    gamepad.Poll();
    EXPECT_FALSE(gamepad.Connected());
    EXPECT_FALSE(gamepad.Held().up);

    VirtualPad again;
    gamepad.Poll();
    EXPECT_TRUE(gamepad.Connected());
    again.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    gamepad.Poll();
    EXPECT_TRUE(gamepad.Held().strafeRight);
}

} // namespace
} // namespace corvennel
