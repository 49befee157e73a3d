/*
 * Drives buttons, toggles and sliders with a headless finger and mouse, and checks what they
 * report back. Each test builds its elements under the fixture's canvas, queues input in screen
 * pixels and then steps the world a frame so that the event system handles it. Places and sizes
 * are given in canvas units, two to a pixel on the fixture's 540x960 screen, so the expected
 * positions are halved. Click counts run on through a test, so an unchanged number means the last
 * gesture did nothing.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Vec2;
using engine::ui::Button;

class PointerEventsTest : public enginetest::UiFixture {
protected:
    // A button that counts its clicks.
    Button& CountingButton(engine::SceneObject& parent, const char* name, Vec2 position, int& clicks) {
        // 300x120 canvas units cover 150x60 pixels: at the canvas centre that is 195..345 across
        // and 450..510 up, which leaves {10, 10} well outside.
        auto& button = Box(parent, name, {0.5f, 0.5f}, position, {300, 120}).Object().AddComponent<Button>();
        // The subscription keeps a reference to the caller's counter, so the counter has to live
        // as long as frames may still deliver clicks.
        button.ObserveClick().Subscribe([&clicks](rx::Unit) { ++clicks; });
        return button;
    }
    engine::ui::EventSystem& Events() { return world.Service<engine::ui::EventSystem>(); }
};

TEST_F(PointerEventsTest, ClickNeedsTheFingerLiftedOverTheButtonItWentDownOn) {
    int clicks = 0;
    auto& button = CountingButton(Root(), "button", {}, clicks);
    Vec2 centre = ScreenCentre(*button.Object().GetComponent<engine::ui::RectTransform>());
    Tap(centre);
    EXPECT_EQ(clicks, 1);

    input.TouchDown(1, centre);
    Frame();
    input.TouchMove(1, {10, 10});  // slid off
    Frame();
    input.TouchUp(1);
    Frame();
    EXPECT_EQ(clicks, 1);

    // The finger is still over the button when it is cancelled, so only the cancel can keep the
    // click from counting.
    input.TouchDown(2, centre);
    Frame();
    input.TouchCancel(2);
    Frame();
    EXPECT_EQ(clicks, 1);

    input.TouchDown(3, {10, 10});  // went down on the world, lifted over the button
    Frame();
    input.TouchMove(3, centre);
    Frame();
    input.TouchUp(3);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, APressLandsWhereTheButtonIsNowAfterFramesWithoutInput) {
    int clicks = 0;
    auto& rect = *CountingButton(Root(), "button", {}, clicks).Object().GetComponent<engine::ui::RectTransform>();
    Vec2 before = ScreenCentre(rect);
    Tap(before);
    EXPECT_EQ(clicks, 1);
    // Moved and scaled while nothing pressed: no frame since has had a reason to lay it out.
    rect.anchoredPosition = {200, 0};
    rect.Object().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    for (int i = 0; i < 3; ++i) Frame();
    // Worked out by hand, because ScreenCentre would lay the canvas out and so hide a press that
    // used the old layout.
    Vec2 after = before + Vec2{100, 0};  // 200 canvas units are 100 pixels here
    // The button now spans 332.5..407.5 pixels across. This tap at x = 310 is inside the old
    // 195..345 only, and the next one at 400 is inside the new span only.
    Tap(before + Vec2{40, 0});           // inside where it was, outside its new half size
    EXPECT_EQ(clicks, 1);
    Tap(after + Vec2{30, 0});
    EXPECT_EQ(clicks, 2);
    // The mouse hovers it where it is now, too.
    input.MoveMouse(after);
    Frame();
    EXPECT_TRUE(Events().IsHovered(*rect.Object().GetComponent<Button>()));
}

TEST_F(PointerEventsTest, TopmostWinsAndHiddenOrPassThroughPanelsGetNothing) {
    int below = 0, above = 0;
    auto& under = CountingButton(Root(), "under", {}, below);
    auto& panel = engine::ui::CreateElement(Root(), "panel");
    panel.Stretch();
    // Both buttons are centred on the same point, since the panel is stretched over the canvas, so
    // a tap at the centre of one is a tap on both and the order decides.
    auto& over = CountingButton(panel.Object(), "over", {}, above);
    auto& rect = *under.Object().GetComponent<engine::ui::RectTransform>();

    Tap(rect);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    auto& group = panel.Object().AddComponent<engine::ui::CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(rect);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // Blocking is put back first, so that only the panel being inactive can let the next tap
    // through.
    group.blocksRaycasts = true;
    panel.Object().SetActive(false);
    Tap(rect);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 2);

    // A panel that is shown but not interactable swallows the touch without acting.
    panel.Object().SetActive(true);
    group.interactable = false;
    Tap(rect);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 2);
    // The button's own interactable flag was never touched: the disabled state comes from the
    // group above it.
    EXPECT_EQ(over.CurrentState(), engine::ui::Selectable::State::Disabled);
}

TEST_F(PointerEventsTest, FingerOverElementCountsOnlyTargetsThatTakePointerEvents) {
    auto& pause = Box(Root(), "pause", {1, 1}, {}, {200, 200});
    auto& hearts = Box(Root(), "hearts", {0, 1}, {}, {200, 200});
    hearts.Object().GetComponent<engine::ui::Image>()->raycastTarget = false;
    input.TouchDown(4, ScreenCentre(pause));
    input.TouchDown(5, ScreenCentre(hearts));
    // The middle of the screen, where this test puts no element.
    input.TouchDown(6, {270, 480});
    Frame();
    EXPECT_TRUE(Events().IsPointerOverElement(4));
    EXPECT_FALSE(Events().IsPointerOverElement(5));
    EXPECT_FALSE(Events().IsPointerOverElement(6));
    EXPECT_FALSE(Events().IsPointerOverElement(7));  // no such finger
}

TEST_F(PointerEventsTest, TwoFingersPressTwoButtonsAtOnce) {
    int left = 0, right = 0;
    auto& a = CountingButton(Root(), "left", {-300, 0}, left);
    auto& b = CountingButton(Root(), "right", {300, 0}, right);
    // The buttons' centres lie at x = 120 and x = 420, each 150 pixels wide, so neither finger
    // touches the other's button.
    input.TouchDown(1, ScreenCentre(*a.Object().GetComponent<engine::ui::RectTransform>()));
    input.TouchDown(2, ScreenCentre(*b.Object().GetComponent<engine::ui::RectTransform>()));
    Frame();
    EXPECT_EQ(a.CurrentState(), engine::ui::Selectable::State::Pressed);
    // The second finger lifts first, which shows that each release clicks the button its own
    // finger pressed.
    input.TouchUp(2);
    Frame();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    input.TouchUp(1);
    Frame();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(a.CurrentState(), engine::ui::Selectable::State::Normal);
}

TEST_F(PointerEventsTest, DisabledButtonIgnoresTaps) {
    int clicks = 0;
    auto& button = CountingButton(Root(), "button", {}, clicks);
    button.interactable = false;
    Tap(*button.Object().GetComponent<engine::ui::RectTransform>());
    EXPECT_EQ(clicks, 0);
    button.interactable = true;
    Tap(*button.Object().GetComponent<engine::ui::RectTransform>());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ToggleFlipsOnTapAndSetWithoutNotifyStaysQuiet) {
    auto& toggle = Box(Root(), "toggle", {0.5f, 0.5f}, {}, {200, 100}).Object().AddComponent<engine::ui::Toggle>();
    std::vector<bool> heard;
    toggle.ObserveValueChanged().Subscribe([&](bool on) { heard.push_back(on); });
    auto& rect = *toggle.Object().GetComponent<engine::ui::RectTransform>();
    Tap(rect);
    Tap(rect);
    // Two taps have left the toggle off, so this call really changes the value, and a notification
    // would show up as a third entry.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(PointerEventsTest, SliderFollowsTheDragAcrossItsWidth) {
    auto& track = Box(Root(), "track", {0.5f, 0.5f}, {}, {800, 80});
    auto& slider = track.Object().AddComponent<engine::ui::Slider>();
    slider.minValue = 0.5f;
    slider.maxValue = 1.5f;
    auto& fill = Box(track.Object(), "fill", {}, {}, {});
    slider.fillRect = fill;
    // The comma runs the layout before the rectangle is read; the track then spans 70..470 pixels
    // across.
    engine::Rect screen = (engine::ui::Canvas::LayoutAll(world), track.ScreenRect());
    float y = screen.Center().y;
    // A quarter of the way along, at x = 170: 0.5 + 0.25 x (1.5 - 0.5) = 0.75.
    input.TouchDown(1, {screen.min.x + screen.Size().x * 0.25f, y});
    Frame();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
    input.TouchMove(1, {screen.max.x + 100, y});  // beyond the end
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 1.5f);
    input.TouchUp(1);
    Frame();
    // The fill's rectangle is read after a fresh layout, so that it reflects the value the drag
    // left; at the maximum it reaches the track's right edge.
    engine::ui::Canvas::LayoutAll(world);
    EXPECT_NEAR(fill.ScreenRect().max.x, screen.max.x, 0.01f);
}

}  // namespace
