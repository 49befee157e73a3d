/*
 * Plays a battle through a virtual SDL game controller and checks the steps and the pause it
 * causes. A test sets a button or an axis on the pad, Pump carries the change into the input, and
 * Frames steps the world and returns the steps begun meanwhile. That order matters: a change on
 * the pad that has not been pumped is not seen by the frames.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/GameSetup.h"
#include "content/BootScene.h"
#include "content/GameScene.h"
#include "content/ContentRig.h"
#include "engine/World.h"
#include "engine/sdl/SdlInput.h"
#include "game/player/PlayerMovement.h"
#include "rx/SubscriptionBag.h"

namespace {

// The first battle played with a pad made by SDL's virtual joystick driver, its
// events handed to the window's input as the game loop hands them.
class GamepadBattleTest : public ::testing::Test, public contenttest::ContentRig {
protected:
    // The controller subsystem is started once for all tests of the class and must be up before a
    // pad is attached.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    // The input is in place before the scenes load, and one frame is run after the request for the
    // battle so that its player can be found. No pad is plugged in yet.
    GamepadBattleTest() : ContentRig("gamepad-battle") {
        world.SetInputBackend(&input);
        app::GameSetup::LoadSprites();
        world.Scenes().LoadNow(content::BootScene::Name);
        world.Scenes().Load(content::GameScene::Name);
        Frames(1);
        world.FindWithTag("Player")
            ->GetComponent<player::PlayerMovement>()
            ->ObserveMovement()
            .Subscribe([this](player::PlayerMovement::MovementDirection d) {
                // One letter per step, in order: two steps left and one right read "LLR".
                steps += d == player::PlayerMovement::MovementDirection::Left ? 'L' : 'R';
            })
            .AddTo(bag);
    }
    // Removes a pad that a test left plugged in, also after a failed assertion, and drains its
    // events so that the next test does not get them.
    ~GamepadBattleTest() override {
        if (_index >= 0) SDL_JoystickDetachVirtual(_index);
        Pump();
    }

    // The pad is pumped in first because SDL finds a joystick by its instance only once it is
    // open, and it is the input that opens it on the event. A null result means that did not
    // happen.
    SDL_Joystick* PlugIn() {
        _index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        Pump();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(_index));
    }
    void PullOut() {
        SDL_JoystickDetachVirtual(_index);
        // Keeps the destructor from detaching the same device again.
        _index = -1;
        Pump();
    }
    void Pump() {
        // A virtual pad's new state turns into events only at an update, so this comes before the
        // queue is emptied.
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.Handle(event);
    }
    // Steps started within so many frames.
    std::string Frames(int count) {
        // Each call reports its own frames only.
        steps.clear();
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
        return steps;
    }

    engine::sdl::SdlInput input;
    std::string steps;
    rx::SubscriptionBag bag;

private:
    int _index = -1;
};

TEST_F(GamepadBattleTest, APadPluggedInMidBattleStepsAtOnceAndLetsGoWhenPulledOut) {
    // With no pad a whole second passes without a step, so the steps below come from the pad.
    EXPECT_EQ(Frames(60), "");
    SDL_Joystick* pad = PlugIn();
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    Pump();
    std::string held = Frames(60);
    EXPECT_GE(held.size(), 3u) << "a step every recharge while the d-pad is held";
    EXPECT_EQ(held.find('R'), std::string::npos);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Pump();
    // Gives a step still under way from the d-pad time to end before the direction is judged.
    Frames(15);
    EXPECT_EQ(Frames(45).find('L'), std::string::npos) << "the stick steps right";
    // The stick is still pushed to the right at this moment; the test never centres it, so only
    // the removal can stop the steps.
    PullOut();
    Frames(15);
    EXPECT_EQ(Frames(60), "") << "pulled out, it holds nothing";
}

TEST_F(GamepadBattleTest, StartPausesTheBattleAndAgainGoesOn) {
    SDL_Joystick* pad = PlugIn();
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    // Down for one frame, then up for half a second, so that the next call is a new press and not
    // a longer hold.
    auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        Pump();
        Frames(1);
        SDL_JoystickSetVirtualButton(pad, button, 0);
        Pump();
        Frames(30);
    };
    press(SDL_CONTROLLER_BUTTON_START);
    // The world goes on being stepped with its time at 0, and the second Start must still get
    // through.
    EXPECT_EQ(world.GetClock().TimeScale(), 0) << "paused";
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(world.GetClock().TimeScale(), 1) << "going on";
}

}  // namespace
