/*
 * Boots a battle, moves made-up fingers over it and checks which control answers them. Each
 * movement event of the player adds a letter to one shared string; the tests place or move a
 * finger, run frames through StepsFor and read the letters. The input type is switched through the
 * shared watcher in mid-battle, so both controls are tried within one loaded scene.
 */
#include "content/TouchControls.h"

#include <gtest/gtest.h>

#include <string>

#include "content/BootScene.h"
#include "content/GameScene.h"
#include "content/ContentRig.h"
#include "engine/HeadlessInput.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/control/InputTypeWatcher.h"
#include "game/control/controllers/ButtonsController.h"
#include "game/control/controllers/SingleFingerController.h"
#include "game/control/joystick/VirtualJoystick.h"
#include "game/player/PlayerMovement.h"
#include "rx/SubscriptionBag.h"

namespace {

using data::InputType;
using control::InputTypeWatcher;

// The first battle as the game boots into it, steered by headless fingers.
class TouchControlsTest : public ::testing::Test, public contenttest::ContentRig {
protected:
    TouchControlsTest() : ContentRig("touch-controls") {
        world.SetInputBackend(&input);
        world.Scenes().LoadNow(content::BootScene::Name);
        world.Scenes().Load(content::GameScene::Name);
        // The player looked up below is used without a null check, so the game scene has to be
        // open by the end of this frame.
        world.Step(FrameInSec);
        auto* movement = world.FindWithTag("Player")->GetComponent<player::PlayerMovement>();
        movement->ObserveMovement()
            .Subscribe([this](player::PlayerMovement::MovementDirection d) {
                // A direction other than Left is written as R.
                steps += d == player::PlayerMovement::MovementDirection::Left ? 'L' : 'R';
            })
            .AddTo(bag);
    }

    template <class T>
    T* Find() {
        T* found = nullptr;
        // The loop does not stop at a match, so the last root that has one wins; without one the
        // result is null.
        for (auto& root : world.Scenes().Active().Roots())
            if (auto* component = root->GetComponentInChildren<T>(true)) found = component;
        return found;
    }
    // Steps started within that many seconds.
    std::string StepsFor(float seconds) {
        steps.clear();
        // The added half rounds to the nearest frame: 0.05 s gives 3 frames, where plain
        // truncation could lose one to float error.
        for (int i = 0; i < static_cast<int>(seconds / FrameInSec + 0.5f); ++i) world.Step(FrameInSec);
        return steps;
    }
    // Takes fractions of the screen, so the tests do not depend on its size in pixels.
    engine::Vec2 At(float x, float y) {
        engine::Vec2 size = world.Service<engine::Screen>().Size();
        return {x * size.x, y * size.y};
    }

    static constexpr float FrameInSec = 1.0f / 60;
    engine::HeadlessInput input;
    std::string steps;
    // As the last member it is destroyed before steps, which the callback it holds writes to.
    rx::SubscriptionBag bag;
};

TEST_F(TouchControlsTest, ABattleSwitchesBetweenTheButtonsAndTheJoystickAtOnce) {
    auto* buttons = Find<control::controllers::ButtonsController>();
    auto* joystick = Find<control::controllers::SingleFingerController>();
    ASSERT_TRUE(buttons && joystick);
    EXPECT_TRUE(buttons->IsActiveAndEnabled());
    EXPECT_FALSE(joystick->IsActiveAndEnabled());

    InputTypeWatcher::Instance()->SetCurrentControllerType(InputType::Joystick);
    EXPECT_FALSE(buttons->IsActiveAndEnabled());
    EXPECT_TRUE(joystick->IsActiveAndEnabled());
    input.TouchDown(1, At(0.5f, 0.3f));
    StepsFor(0.05f);
    // The finger went down at half the width and now moves a fifth of the width to the left, which
    // the joystick must read as steps left.
    input.TouchMove(1, At(0.3f, 0.3f));
    EXPECT_FALSE(StepsFor(0.3f).empty());
    EXPECT_EQ(steps.find('R'), std::string::npos);
}

TEST_F(TouchControlsTest, ACancelledTouchLetsGoInEitherInputType) {
    input.TouchDown(1, At(0.8f, 0.3f));
    EXPECT_FALSE(StepsFor(0.5f).empty());
    input.TouchCancel(1);
    // Letters from a step still under way land in this call and are dropped when the next one
    // clears the string.
    StepsFor(0.2f);
    EXPECT_EQ(StepsFor(1), "") << "buttons";

    InputTypeWatcher::Instance()->SetCurrentControllerType(InputType::Joystick);
    input.TouchDown(2, At(0.5f, 0.3f));
    StepsFor(0.05f);
    input.TouchMove(2, At(0.7f, 0.3f));
    EXPECT_FALSE(StepsFor(0.5f).empty());
    input.TouchCancel(2);
    StepsFor(0.2f);
    EXPECT_EQ(StepsFor(1), "") << "joystick";
    EXPECT_FALSE(Find<control::joystick::VirtualJoystick>()->IsShown());
}

}  // namespace
