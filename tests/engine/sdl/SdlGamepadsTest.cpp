/*
 * Feeds SDL's virtual game controllers into SdlInput and checks which keys they hold in the
 * engine's Input. A test changes a pad's state through the fixture's helpers, which pump the
 * resulting SDL events into the input; Frame then polls the input into the shared state, where the
 * keys are read. Covered are the button mapping, the stick's dead zone, several pads at once, a
 * key held from two sides, and the release of everything when the window is lost.
 */
#include "engine/sdl/SdlGamepads.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/sdl/SdlInput.h"

namespace {

using engine::Key;

// Pads made by SDL's virtual joystick driver, seen through the same events a
// real pad gives: SDL maps a virtual game controller's buttons and axes in the
// order of its own button and axis lists.
class SdlGamepadsTest : public testing::Test {
protected:
    // Runs once before any fixture exists, so the controller subsystem is up when a test's
    // SdlInput is built.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    // Goes from the last index down because detaching a pad shifts those after it. The pump then
    // empties the queue, so the next test does not meet this one's removal events.
    ~SdlGamepadsTest() override {
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        Pump();
    }

    // Plugs a pad in; returns the joystick handle its state is set through.
    SDL_Joystick* PlugIn() {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        Pump();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }
    // The id is read before detaching, while the handle is still good, and leads back to the pad's
    // present device index.
    void PullOut(SDL_Joystick* pad) {
        SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        Pump();
    }
    void Button(SDL_Joystick* pad, SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
        Pump();
    }
    // Takes -1 to 1 on each axis and scales it to SDL's range: 0.3 becomes 9830. Values beyond
    // that would overflow the Sint16.
    void Stick(SDL_Joystick* pad, float x, float y) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
        Pump();
    }
    // Hands every waiting event to the input, as the game loop does.
    void Pump() {
        // Makes SDL look at the virtual pads' new state and queue the events that the loop below
        // hands over.
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.Handle(event);
    }
    // Each call is a new frame, and a press or release shows in one frame only. To check a second
    // key within the same frame, tests read state instead of calling this again.
    const engine::Input& Frame() {
        input.Poll(state);
        return state;
    }

    engine::sdl::SdlInput input;
    engine::Input state;
};

TEST_F(SdlGamepadsTest, ThePadsButtonsHoldTheKeysTheyStandFor) {
    SDL_Joystick* pad = PlugIn();
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(input.Gamepads().Count(), 1);

    struct Case {
        SDL_GameControllerButton button;
        Key key;
    };
    for (Case c : {Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft}, Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
                   Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp}, Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
                   Case{SDL_CONTROLLER_BUTTON_A, Key::PadA}, Case{SDL_CONTROLLER_BUTTON_B, Key::PadB},
                   Case{SDL_CONTROLLER_BUTTON_X, Key::PadX}, Case{SDL_CONTROLLER_BUTTON_Y, Key::PadY},
                   Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLB},
                   Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRB},
                   Case{SDL_CONTROLLER_BUTTON_START, Key::PadStart}}) {
        Button(pad, c.button, true);
        EXPECT_TRUE(Frame().WasKeyPressed(c.key)) << c.button;
        // A second frame: the press is over, but the key must still be held.
        EXPECT_TRUE(Frame().IsKeyHeld(c.key)) << c.button;
        for (int k = 0; k < engine::KeyCount; ++k)
            if (static_cast<Key>(k) != c.key) {
                EXPECT_FALSE(state.IsKeyHeld(static_cast<Key>(k))) << c.button << " holds " << k;
            }
        Button(pad, c.button, false);
        EXPECT_TRUE(Frame().WasKeyReleased(c.key)) << c.button;
    }
    Button(pad, SDL_CONTROLLER_BUTTON_BACK, true);
    Frame();
    for (int k = 0; k < engine::KeyCount; ++k)
        EXPECT_FALSE(state.IsKeyHeld(static_cast<Key>(k))) << "Back/Select stands for nothing";
}

TEST_F(SdlGamepadsTest, TheStickHoldsADirectionPastItsDeadZoneAndLetsGoCloserIn) {
    SDL_Joystick* pad = PlugIn();
    Stick(pad, 0.3f, 0.2f);
    EXPECT_FALSE(Frame().IsKeyHeld(Key::PadRight)) << "within the dead zone";
    Stick(pad, 0.6f, 0);
    EXPECT_TRUE(Frame().WasKeyPressed(Key::PadRight));
    // 0.4 lies between the two limits: a stick coming from 0.6 keeps the key, and only 0.3 lets it
    // go. The gap keeps a stick resting near one limit from flickering.
    Stick(pad, 0.4f, 0);
    EXPECT_TRUE(Frame().IsKeyHeld(Key::PadRight)) << "held until it comes back further";
    Stick(pad, 0.3f, 0);
    EXPECT_TRUE(Frame().WasKeyReleased(Key::PadRight));
    Stick(pad, -0.9f, -0.9f);
    EXPECT_TRUE(Frame().IsKeyHeld(Key::PadLeft));
    EXPECT_TRUE(state.IsKeyHeld(Key::PadUp)) << "the stick's y grows downwards";
    // Jumps across the centre without a stop there, so the left key has to be let go by the same
    // move that presses the right one.
    Stick(pad, 0.9f, 0);
    EXPECT_TRUE(Frame().IsKeyHeld(Key::PadRight));
    EXPECT_FALSE(state.IsKeyHeld(Key::PadLeft));
    EXPECT_FALSE(state.IsKeyHeld(Key::Right)) << "the keyboard's arrow is the keyboard's";
}

TEST_F(SdlGamepadsTest, APadPluggedInLateWorksAtOnceAndOnePulledOutLetsGo) {
    SDL_Joystick* first = PlugIn();
    Button(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_TRUE(Frame().IsKeyHeld(Key::PadLeft));

    SDL_Joystick* second = PlugIn();
    ASSERT_EQ(input.Gamepads().Count(), 2);
    Button(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    // The first pad goes with its button still down, which must neither leave the key stuck nor
    // release it for the second pad.
    PullOut(first);
    EXPECT_TRUE(Frame().IsKeyHeld(Key::PadLeft)) << "the other pad still holds it";
    PullOut(second);
    EXPECT_TRUE(Frame().WasKeyReleased(Key::PadLeft));
    EXPECT_EQ(input.Gamepads().Count(), 0);
}

TEST_F(SdlGamepadsTest, ThePadsDpadAndStickHoldOneKeyUntilBothLetGoApartFromTheKeyboardsArrow) {
    SDL_Joystick* pad = PlugIn();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    // Given to the input directly, without SDL's queue, since no real keyboard is involved.
    input.Handle(key);
    Stick(pad, -1, 0);
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_TRUE(Frame().IsKeyHeld(Key::PadLeft));
    EXPECT_TRUE(state.IsKeyHeld(Key::Left));
    // The d-pad and the keyboard's arrow let go in the same frame. Left is released, while PadLeft
    // stays because the stick is still at -1.
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    key.type = SDL_KEYUP;
    input.Handle(key);
    EXPECT_TRUE(Frame().IsKeyHeld(Key::PadLeft)) << "the stick still holds it";
    EXPECT_TRUE(state.WasKeyReleased(Key::Left));
    Stick(pad, 0, 0);
    EXPECT_TRUE(Frame().WasKeyReleased(Key::PadLeft));
}

TEST_F(SdlGamepadsTest, LosingTheWindowLetsGoOfThePadAndItsNextMoveCountsAgain) {
    SDL_Joystick* pad = PlugIn();
    Stick(pad, 1, 0);
    // Takes the press into a frame of its own, so that the next frame can show the release.
    Frame();
    input.ReleaseAll();
    EXPECT_TRUE(Frame().WasKeyReleased(Key::PadRight));
    // The stick never went back to the centre; after ReleaseAll a move from 1 to 0.8 has to count
    // as a new press.
    Stick(pad, 0.8f, 0);
    EXPECT_TRUE(Frame().WasKeyPressed(Key::PadRight));
}

}  // namespace
