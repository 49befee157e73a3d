/*
 * Drives a virtual joystick with simulated touches, from the finger to the handle's place and on
 * to the step requests. JoystickRig builds the settings watcher, a full-screen overlay with the
 * controller, and the joystick's three pictures. Tests put touches into the input, run a frame and
 * then look at the result. VirtualJoystickTest puts its own listener on the joystick to record raw
 * offsets, while SingleFinger keeps the controller listening and reads the steps as letters, L or
 * R.
 */
#include "game/control/joystick/VirtualJoystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/ControlRig.h"
#include "game/control/controllers/SingleFingerController.h"
#include "game/control/joystick/JoystickSettingsWatcher.h"

namespace {

using control::controllers::SingleFingerController;
using control::joystick::JoystickSettingsWatcher;
using control::joystick::VirtualJoystick;

// A joystick 200 wide with a handle 60 wide on a 1080x1920 screen (one canvas
// unit a pixel), steered by the single-finger controller, after the run's
// joystick settings watcher.
class JoystickRig : public control_test::ControlRig {
protected:
    JoystickRig() {
        world.Service<engine::Screen>().SetSize(1080, 1920);
        settings = &world.CreateObject("Settings").AddComponent<JoystickSettingsWatcher>();
        auto& canvas = engine::ui::CreateCanvas(world, "Canvas");
        auto& overlay = engine::ui::CreateElement(canvas.Object(), "Joystick");
        overlay.Stretch();
        controller = &overlay.Object().AddComponent<SingleFingerController>();
        controller->controllablePlayer = listener;

        auto& stick = engine::ui::CreateElement(overlay.Object(), "Stick");
        stick.Place({0.5f, 0.5f}, {}, {200, 200});
        joystick = &stick.Object().AddComponent<VirtualJoystick>();
        joystick->background = Picture(stick);
        auto& zone = engine::ui::CreateElement(stick.Object(), "Neutral");
        // 60 is the default neutral area of 0.3 times the joystick's width of 200.
        zone.Place({0.5f, 0.5f}, {}, {60, 200});
        joystick->neutralZone = Picture(zone);
        auto& handle = engine::ui::CreateElement(stick.Object(), "Handle");
        handle.Place({0.5f, 0.5f}, {}, {60, 60});
        joystick->handle = Picture(handle);
        controller->virtualJoystick = joystick;
        // Runs before the body of a derived fixture's constructor, so a listener set there comes
        // after this first frame.
        Frame();
    }

    engine::ui::Image& Picture(engine::ui::RectTransform& rect) {
        auto& image = rect.Object().AddComponent<engine::ui::Image>();
        // The pictures stay out of raycasts, which leaves the stretched overlay with the
        // controller to receive the touches.
        image.raycastTarget = false;
        return image;
    }
    engine::ui::RectTransform& RectOf(engine::ui::Image& image) const {
        return *image.Object().GetComponent<engine::ui::RectTransform>();
    }
    engine::Vec2 HandleAt() const { return RectOf(*joystick->handle).anchoredPosition; }
    float Width() const { return joystick->Object().GetComponent<engine::ui::RectTransform>()->sizeDelta.x; }
    // True only when all three pictures are on; a single one switched off already counts as not
    // shown.
    bool Shown() const {
        return joystick->background->Enabled() && joystick->handle->Enabled() && joystick->neutralZone->Enabled();
    }

    JoystickSettingsWatcher* settings = nullptr;
    SingleFingerController* controller = nullptr;
    VirtualJoystick* joystick = nullptr;
    // In screen pixels. One canvas unit is a pixel here, so an offset added to this point is the
    // same distance on the joystick.
    const engine::Vec2 down{300, 500};
};

// The joystick alone: its listener records instead of steering.
class VirtualJoystickTest : public ::testing::Test, public JoystickRig {
protected:
    VirtualJoystickTest() {
        joystick->SetXPositionListener([this](float x) { heard.push_back(x); });
    }

    std::vector<float> heard;
};

TEST_F(VirtualJoystickTest, TheHandleFollowsTheFingerSidewaysWithinTheRim) {
    EXPECT_FALSE(Shown());
    input.TouchDown(1, down);
    Frame();
    EXPECT_TRUE(Shown());
    // Half the joystick less half the handle, 100 - 30, which keeps the whole handle inside the
    // rim.
    EXPECT_EQ(joystick->MaxHandleDistance(), 70);

    struct Case {
        engine::Vec2 finger;
        float handleX;
        float offset;
    };
    // The handle is limited by the finger's full distance, but the offset told is the plain x over
    // the half-width of 100. A finger at (60, 80) is 100 away, so it is scaled by 0.7 to x 42, yet
    // tells 0.6. At -250 the handle stops at -70 and the offset runs on to -2.5.
    for (Case c : {Case{{100, 0}, 70, 1.0f}, Case{{30, 40}, 30, 0.3f}, Case{{60, 80}, 42, 0.6f}, Case{{-250, 0}, -70, -2.5f}}) {
        // Emptied for each case, so that the size check below proves one call per move.
        heard.clear();
        input.TouchMove(1, down + c.finger);
        Frame();
        EXPECT_NEAR(HandleAt().x, c.handleX, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_EQ(HandleAt().y, 0);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(heard[0], c.offset, 1e-6f);
    }
    input.TouchUp(1);
    Frame();
    EXPECT_FALSE(Shown());
}

TEST_F(VirtualJoystickTest, ItIsShownWhereTheFingerWentDown) {
    input.TouchDown(1, down);
    Frame();
    Frame();  // laid out again
    auto* rect = joystick->Object().GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->ScreenRect().Center(), down);
}

TEST_F(VirtualJoystickTest, AStoredWidthFactorTakesEffectAtOnce) {
    // No frame runs before the checks: the watcher's change reaches the joystick inside this call.
    settings->SetJoystickWidthScaleFactor(1.5f);
    EXPECT_EQ(Width(), 300);
    // The width grows to 300 but the handle stays 60 wide, so its reach is 150 - 30.
    EXPECT_EQ(joystick->MaxHandleDistance(), 120);
    input.TouchDown(1, down);
    Frame();
    input.TouchMove(1, down + engine::Vec2{150, 0});
    Frame();
    ASSERT_FALSE(heard.empty());
    // The offset is measured against the scaled half-width, 150 / 150.
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);
}

class SingleFinger : public ::testing::Test, public JoystickRig {};

// Offsets in half-widths (the joystick is 200 wide) against the stored neutral area of 0.3.
TEST_F(SingleFinger, StepsOnlyWhileTheFingerLeansOutOfTheNeutralZone) {
    input.TouchDown(1, down);
    EXPECT_EQ(RequestsOfFrame(), "") << "shown centred under the finger";
    struct Case {
        float x;
        const char* requests;
    };
    // The edge belongs to the neutral zone: 30 / 100 is 0.3 and gives nothing, while 31 steps. At
    // 400 the finger is far outside the picture and still steers.
    for (Case c : {Case{30, ""}, Case{31, "R"}, Case{-31, "L"}, Case{-30, ""}, Case{0, ""}, Case{400, "R"}}) {
        input.TouchMove(1, down + engine::Vec2{c.x, 0});
        EXPECT_EQ(RequestsOfFrame(), c.requests) << c.x;
        // No touch event comes in before this frame, so the request has to arise from the held
        // position alone.
        EXPECT_EQ(RequestsOfFrame(), c.requests) << c.x << ", every frame it is held there";
    }
    input.TouchUp(1);
    EXPECT_EQ(RequestsOfFrame(), "") << "lifted, it steers no more";
    EXPECT_FALSE(Shown());
}

TEST_F(SingleFinger, ASecondFingerLeavesTheJoystickToTheFirst) {
    input.TouchDown(1, down);
    Frame();
    input.TouchDown(2, {900, 900});
    // Finger 1 moves in the same frame in which finger 2 lands; the L comes from its own offset of
    // -0.5.
    input.TouchMove(1, down + engine::Vec2{-50, 0});
    EXPECT_EQ(RequestsOfFrame(), "L");
    input.TouchUp(2);
    Frame();
    EXPECT_TRUE(Shown());
    input.TouchUp(1);
    Frame();

    // Far from the first spot, yet it asks for no step, since the joystick is centred under the
    // new finger.
    input.TouchDown(3, {900, 900});
    EXPECT_EQ(RequestsOfFrame(), "") << "free again, the next finger takes it where it touched";
    EXPECT_TRUE(Shown());
}

TEST_F(SingleFinger, ACancelledTouchHidesTheJoystickAndStopsSteering) {
    input.TouchDown(1, down);
    Frame();
    input.TouchMove(1, down + engine::Vec2{90, 0});
    EXPECT_EQ(RequestsOfFrame(), "R");
    // A cancel has to end the hold as a lift does, or the last offset of 0.9 would go on steering
    // right.
    input.TouchCancel(1);
    Frame();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(RequestsOfFrame(), "");
}

TEST_F(SingleFinger, AChangedNeutralAreaTakesEffectAtOnceAndShowsAcrossTheJoystick) {
    settings->SetNeutralAreaValue(0.5f);
    // Half of the joystick's 200, again without a frame in between.
    EXPECT_EQ(RectOf(*joystick->neutralZone).sizeDelta.x, 100);
    input.TouchDown(1, down);
    Frame();
    // 0.45 would step with the default area of 0.3, so silence here shows that the controller uses
    // the new value.
    input.TouchMove(1, down + engine::Vec2{45, 0});
    EXPECT_EQ(RequestsOfFrame(), "");
    input.TouchMove(1, down + engine::Vec2{55, 0});
    EXPECT_EQ(RequestsOfFrame(), "R");
}

TEST_F(SingleFinger, SwitchedOffWhileHeldItLetsGo) {
    input.TouchDown(1, down);
    Frame();
    controller->Object().SetActive(false);
    // The lift falls in the time the controller is off. The hold must be over once it is on again,
    // before another frame runs.
    input.TouchUp(1);
    Frame();
    controller->Object().SetActive(true);
    EXPECT_FALSE(Shown());
    input.TouchDown(1, down);
    Frame();
    EXPECT_TRUE(Shown()) << "the finger's number taken again starts a new hold";
}

}  // namespace
