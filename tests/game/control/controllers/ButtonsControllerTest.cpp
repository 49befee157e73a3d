/*
 * Sends scripted touches to a ButtonsController and checks both the steps it asks of the listening
 * player and the state of its two TapButtons. The fixture builds the interface and runs one frame
 * before a test begins. A touch is scripted on the input first and shows its effect in the next
 * Frame or RequestsOfFrame, so each change is followed by a frame before it is checked. The screen
 * half under a finger picks the direction, and a touch that began on the interface does not steer
 * until it has lifted.
 */
#include "game/control/controllers/ButtonsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/ControlRig.h"
#include "game/control/controllers/TapButton.h"

namespace {

using control::controllers::ButtonsController;
using control::controllers::TapButton;

// The buttons controller on a 1080x1920 screen, its two button pictures at the
// bottom corners, and a pause button at the top right that takes pointer events.
class ButtonsControllerTest : public ::testing::Test, public control_test::ControlRig {
protected:
    ButtonsControllerTest() {
        world.Service<engine::Screen>().SetSize(1080, 1920);
        auto& canvas = engine::ui::CreateCanvas(world, "Canvas");
        auto& controls = engine::ui::CreateElement(canvas.Object(), "Buttons");
        controls.Stretch();
        controller = &controls.Object().AddComponent<ButtonsController>();
        controller->controllablePlayer = listener;
        controller->toLeftButton = Button(controls, "Left", {0, 0});
        controller->toRightButton = Button(controls, "Right", {1, 0});
        auto& pause = engine::ui::CreateElement(canvas.Object(), "Pause");
        pause.Place({1, 1}, {-20, -20}, {160, 160});
        pause.Object().AddComponent<engine::ui::Image>();
        Frame();
    }

    TapButton& Button(engine::ui::RectTransform& parent, const char* name, engine::Vec2 corner) {
        auto& rect = engine::ui::CreateElement(parent.Object(), name);
        // The offset points inwards from either corner: 40 from the left edge for x = 0, and -40
        // from the right edge for x = 1.
        rect.Place(corner, {corner.x > 0 ? -40.0f : 40.0f, 40}, {300, 300});
        // The picture takes no pointer events, so a finger on it still counts as a touch on the
        // game. The pause image keeps the default and claims its touches.
        rect.Object().AddComponent<engine::ui::Image>().raycastTarget = false;
        auto& button = rect.Object().AddComponent<TapButton>();
        button.tintColor = tint;
        return button;
    }

    // Which buttons are held and how they look: "L", "R", "LR" or "-".
    std::string Held() {
        std::string held;
        for (auto& [button, name] : {std::pair{controller->toLeftButton, 'L'}, {controller->toRightButton, 'R'}}) {
            const auto& color = button->Object().GetComponent<engine::ui::Image>()->color;
            // Each call also checks the colours, so a button that is pressed without its tint, or
            // tinted without being pressed, fails wherever a test asks what is held.
            EXPECT_EQ(color, button->IsPressed() ? tint : engine::Color::White()) << name;
            if (button->IsPressed()) held += name;
        }
        return held.empty() ? "-" : held;
    }

    // Both points lie higher than the pictures at the bottom corners, so these touches work by the
    // half of the screen and not by hitting a picture.
    const engine::Vec2 left{200, 900};
    const engine::Vec2 right{900, 900};
    const engine::Color tint{0.5f, 0.7f, 1, 1};
    ButtonsController* controller = nullptr;
};

TEST_F(ButtonsControllerTest, AHeldHalfStepsEveryFrameUntilTheFingerLifts) {
    input.TouchDown(1, left);
    EXPECT_EQ(RequestsOfFrame(), "L");
    EXPECT_EQ(Held(), "L");
    EXPECT_EQ(RequestsOfFrame(), "L");
    EXPECT_EQ(RequestsOfFrame(), "L");
    input.TouchUp(1);
    // What is asked during the lifting frame itself is left unchecked; the frame after it must ask
    // for nothing.
    Frame();
    EXPECT_EQ(Held(), "-");
    EXPECT_EQ(RequestsOfFrame(), "");

    input.TouchDown(2, right);
    EXPECT_EQ(RequestsOfFrame(), "R");
}

TEST_F(ButtonsControllerTest, TheMiddleOfTheScreenBelongsToTheLeftHalf) {
    // Half of 1080 is 540, which still counts as left; half a pixel further is right. The height
    // plays no part in these two cases.
    EXPECT_EQ(ButtonsController::GetArea({540, 10}), ButtonsController::Area::Left);
    EXPECT_EQ(ButtonsController::GetArea({540.5f, 10}), ButtonsController::Area::Right);
}

// Fingers go down ('+') and lift ('-') one frame after another; the buttons held after each.
struct FingersCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> steps;  // "+1L" finger 1 down on the left, "-1" lifted, "x1" cancelled
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const FingersCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Fingers : public ButtonsControllerTest, public ::testing::WithParamInterface<FingersCase> {};

TEST_P(Fingers, TheNewestFingerSteers) {
    for (auto& [step, held] : GetParam().steps) {
        // The finger is a single digit: "+2R" gives '2' - '0' = 2. The third character is read
        // only for a finger going down.
        int finger = step[1] - '0';
        if (step[0] == '+') input.TouchDown(finger, step[2] == 'L' ? left : right);
        if (step[0] == '-') input.TouchUp(finger);
        if (step[0] == 'x') input.TouchCancel(finger);
        Frame();
        EXPECT_EQ(Held(), held) << "after " << step;
    }
}

// In ThreeFingers, lifting finger 3 hands over to finger 2 on the right, and lifting that one
// hands back to finger 1 on the left. In OlderOnTheSameHalfLifted, lifting finger 1 lets go of the
// left button although finger 2 is still down there.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Fingers,
    ::testing::Values(
        FingersCase{"NewerLiftedFirst", {{"+1L", "L"}, {"+2R", "R"}, {"-2", "L"}, {"-1", "-"}}},
        FingersCase{"OlderLiftedFirst", {{"+1L", "L"}, {"+2R", "R"}, {"-1", "R"}, {"-2", "-"}}},
        FingersCase{"OlderOnTheSameHalfLifted", {{"+1L", "L"}, {"+2L", "L"}, {"-1", "-"}, {"-2", "-"}}},
        FingersCase{"ThreeFingers", {{"+1L", "L"}, {"+2R", "R"}, {"+3L", "L"}, {"-3", "R"}, {"-2", "L"}}},
        FingersCase{"CancelledLikeLifted", {{"+1L", "L"}, {"+2R", "R"}, {"x2", "L"}, {"x1", "-"}}}),
    [](const ::testing::TestParamInfo<FingersCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ButtonsControllerTest, ATouchOnThePauseButtonIsTheInterfacesUntilItLifts) {
    // The button is 160 wide with a margin of 20, so its middle is 20 + 80 = 100 from the top and
    // right edges.
    const engine::Vec2 onPause{1080 - 100, 1920 - 100};
    input.TouchDown(1, onPause);
    EXPECT_EQ(RequestsOfFrame(), "");
    EXPECT_EQ(Held(), "-");
    input.TouchMove(1, right);
    EXPECT_EQ(RequestsOfFrame(), "") << "slid off the button, still the interface's";
    input.TouchUp(1);
    Frame();

    // One that went down on the game is followed to its end, lifted over the button too.
    input.TouchDown(2, right);
    EXPECT_EQ(RequestsOfFrame(), "R");
    input.TouchMove(2, onPause);
    Frame();
    input.TouchUp(2);
    Frame();
    EXPECT_EQ(Held(), "-");
}

TEST_F(ButtonsControllerTest, SwitchedOffWhileHeldItLetsGo) {
    input.TouchDown(1, left);
    Frame();
    controller->Object().SetActive(false);
    // The finger lifts while the controller is off, so the press has to be dropped without the
    // controller following the lift. Otherwise the button would still be held when it is switched
    // on again.
    input.TouchUp(1);
    Frame();
    controller->Object().SetActive(true);
    EXPECT_EQ(Held(), "-");
    EXPECT_EQ(RequestsOfFrame(), "");
}

}  // namespace
