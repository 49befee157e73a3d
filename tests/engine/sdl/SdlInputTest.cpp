/*
 * Feeds hand-made SDL events straight to SdlInput, with no window or event queue, and checks the
 * touches, keys and last device that a poll yields. Several events may be handled before one Frame
 * call, which then reports their combined result. Expected positions are in pixels with y growing
 * upwards, while the events carry SDL's own units with y growing downwards.
 */
#include "engine/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Input.h"

namespace {

// A high-density window: 200x400 points drawn with 400x800 pixels.
class SdlInputTest : public testing::Test {
protected:
    // Takes the size in pixels and the pixels per point; the factor 2 applies to mouse positions,
    // which come in points.
    SdlInputTest() { input.SetDrawable({w, h}, 2); }

    // SDL gives finger positions as shares of the window from 0 to 1, so they need no scaling by
    // density.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so just the member that fits the type is filled. Types other than
        // motion become left button events.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }
    // Returns the one shared state, so a reference kept from an earlier call shows the newer frame
    // after the next one.
    const engine::Input& Frame() {
        input.Poll(state);
        return state;
    }

    const float w = 400;
    const float h = 800;
    engine::sdl::SdlInput input;
    engine::Input state;
};

TEST_F(SdlInputTest, FingersGetSmallIdsAndPositionsFromTheBottomLeft) {
    input.Handle(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    input.Handle(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
    auto& began = Frame();
    ASSERT_EQ(began.TouchCount(), 2);
    EXPECT_EQ(began.Touches()[0].fingerId, 1);
    // A quarter down from the top of 800 pixels is 200, which leaves 600 from the bottom.
    EXPECT_EQ(began.Touches()[0].position, (engine::Vec2{w / 4, h * 3 / 4}));
    EXPECT_EQ(began.Touches()[1].fingerId, 2);
    EXPECT_EQ(began.Touches()[1].position, (engine::Vec2{w / 2, 0}));
    EXPECT_EQ(began.ScreenSize(), (engine::Vec2{w, h}));

    input.Handle(Finger(SDL_FINGERMOTION, 9001, 0.25f, 0.5f));
    input.Handle(Finger(SDL_FINGERUP, 42, 0.5f, 1.0f));
    // A new finger in the frame that reports another's end does not take its id.
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0, 0));
    auto& moved = Frame();
    ASSERT_EQ(moved.TouchCount(), 3);
    EXPECT_EQ(moved.Touches()[0].phase, engine::TouchPhase::Moved);
    // The finger went from 0.25 to 0.5 down the window: y falls from 600 to 400, a delta of -200.
    EXPECT_EQ(moved.Touches()[0].deltaPosition, (engine::Vec2{0, -h / 4}));
    EXPECT_EQ(moved.Touches()[1].phase, engine::TouchPhase::Ended);
    // Id 1 is still down and id 2 is still listed as ended, so the newcomer gets 3.
    EXPECT_EQ(moved.Touches()[2].fingerId, 3);
    EXPECT_EQ(moved.Touches()[2].position, (engine::Vec2{0, h}));
}

TEST_F(SdlInputTest, TheLeftMouseButtonIsFingerZero) {
    input.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is no touch
    EXPECT_EQ(Frame().TouchCount(), 0);
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 350));
    auto& down = Frame();
    ASSERT_EQ(down.TouchCount(), 1);
    EXPECT_EQ(down.Touches()[0].fingerId, 0);
    // Point (50, 350) is pixel (100, 700) from the top, and 800 - 700 = 100 from the bottom.
    EXPECT_EQ(down.Touches()[0].position, (engine::Vec2{100, 100}));
    EXPECT_EQ(down.LastDevice(), engine::InputDevice::Mouse);
    input.Handle(Mouse(SDL_MOUSEMOTION, 75, 325));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 75, 325));
    auto& up = Frame();
    // The motion and the release fall in one frame and merge into a single touch that ends at the
    // last position.
    ASSERT_EQ(up.TouchCount(), 1);
    EXPECT_EQ(up.Touches()[0].phase, engine::TouchPhase::Ended);
    EXPECT_EQ(up.Touches()[0].position, (engine::Vec2{150, 150}));
    // A finger on the screen after it is a touch again.
    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    EXPECT_EQ(Frame().LastDevice(), engine::InputDevice::Touch);
}

TEST_F(SdlInputTest, KeysIgnoreRepeatsAndAreLetGoWhenTheWindowLosesThem) {
    input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_a));
    input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER));
    input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_q));  // not a game key
    auto& pressed = Frame();
    EXPECT_TRUE(pressed.WasKeyPressed(engine::Key::A));
    EXPECT_TRUE(pressed.IsKeyHeld(engine::Key::Enter));

    // A is still down here; a repeat must not count as a second press.
    input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_a, true));
    EXPECT_FALSE(Frame().WasKeyPressed(engine::Key::A));

    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // Lets the touch be reported as begun first, so that its cancelling shows in a frame of its
    // own.
    Frame();
    input.ReleaseAll();
    auto& released = Frame();
    EXPECT_TRUE(released.WasKeyReleased(engine::Key::A));
    EXPECT_FALSE(released.IsKeyHeld(engine::Key::Enter));
    ASSERT_EQ(released.TouchCount(), 1);
    // Cancelled rather than Ended lets a reader tell a lost window from a lifted finger.
    EXPECT_EQ(released.Touches()[0].phase, engine::TouchPhase::Cancelled);
}

}  // namespace
