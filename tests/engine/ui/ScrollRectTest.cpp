/*
 * Drives a scrolling list with drags, taps, the mouse wheel and keys, and checks its offset as
 * well as the clicks its buttons receive. The fixture's constructor builds a masked window, a
 * taller content element and ten buttons that count into a shared vector. A touch first presses
 * the button under it; once the movement is long enough the list takes the finger over and the
 * button does not click. Offsets are in canvas units while fingers move in pixels, two units to
 * the pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vec2;
using engine::ui::Button;
using engine::ui::RectTransform;

// A window of 800x1000 canvas units (400x500 pixels) on a list of ten buttons,
// 3000 units tall: 2000 units of it lie past the window.
class ScrollRectTest : public enginetest::UiFixture {
protected:
    ScrollRectTest() {
        view = &Box(Root(), "view", {0.5f, 0.5f}, {}, {800, 1000});
        // Zero alpha makes the window's picture invisible while it stays in place as a pointer
        // target.
        view->Object().GetComponent<engine::ui::Image>()->color = {1, 1, 1, 0};
        view->Object().AddComponent<engine::ui::RectMask>();
        content = &engine::ui::CreateElement(view->Object(), "content");
        content->Place({0.5f, 1}, {}, {800, 3000});
        scroll = &view->Object().AddComponent<engine::ui::ScrollRect>();
        scroll->content = *content;
        clicks.assign(10, 0);
        for (int i = 0; i < 10; ++i) {
            // Item i starts 25 + 300 * i units down and is 250 tall: item 0 spans 25 to 275 and
            // item 9 spans 2725 to 2975, with gaps of 50 between neighbours.
            auto& rect = Box(content->Object(), "item", {0.5f, 1}, {0, -25.0f - 300 * i}, {700, 250});
            rect.pivot = {0.5f, 1};
            auto& button = rect.Object().AddComponent<Button>();
            button.ObserveClick().Subscribe([this, i](rx::Unit) { ++clicks[static_cast<std::size_t>(i)]; });
            buttons.push_back(&button);
        }
        Frame();
    }

    RectTransform& Item(int i) { return *buttons[static_cast<std::size_t>(i)]->Object().GetComponent<RectTransform>(); }
    // A finger down at `from` and moved by `by` pixels in even steps, one a frame; lifted unless told not to.
    void Drag(Vec2 from, Vec2 by, int steps = 5, bool lift = true) {
        input.TouchDown(1, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // Positions are worked out from the start rather than added up, so the last step lands
            // on `from + by` without accumulated rounding.
            input.TouchMove(1, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        if (!lift) return;
        input.TouchUp(1);
        Frame();
    }
    // Allows half a pixel of overhang on each side, so rounding does not fail the check.
    bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
               inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
    }

    // The world owns these elements; the pointers are plain views into it.
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    std::vector<Button*> buttons;
    std::vector<int> clicks;
};

TEST_F(ScrollRectTest, ADragOnAnItemScrollsWithoutPressingItAndStopsAtTheEnds) {
    // Without inertia the list stays where the finger left it, so offsets can be compared with
    // exact numbers.
    scroll->inertia = false;
    EXPECT_EQ(scroll->Overflow(), (Vec2{0, 2000}));
    Vec2 first = ScreenCentre(Item(0));
    input.TouchDown(1, first);
    Frame();
    EXPECT_EQ(buttons[0]->CurrentState(), engine::ui::Selectable::State::Pressed);
    for (int i = 1; i <= 4; ++i) {
        input.TouchMove(1, first + Vec2{0, 50.0f * i});  // the finger pushes the list up
        Frame();
    }
    EXPECT_NEAR(scroll->Offset().y, 400, 0.01f);  // 200 pixels, two canvas units each
    EXPECT_NE(buttons[0]->CurrentState(), engine::ui::Selectable::State::Pressed) << "the list took the finger";
    input.TouchUp(1);
    Frame();
    EXPECT_EQ(clicks[0], 0);

    // From 400 units, 400 pixels back asks for 400 - 800 = -400, which is held at 0. The next drag
    // asks for 2800 and is held at 2000.
    Drag(ScreenCentre(*view), {0, -400});  // far past the top
    EXPECT_EQ(scroll->Offset().y, 0);
    Drag(ScreenCentre(*view), {0, 1400});  // far past the bottom
    EXPECT_EQ(scroll->Offset().y, 2000);
    EXPECT_EQ(scroll->Offset().x, 0) << "a vertical list never moves sideways";
}

TEST_F(ScrollRectTest, ATapOrAWobbleShorterThanADragStillClicks) {
    Tap(Item(1));
    // The finger strays 5 pixels in all, too little to become a drag, so this adds a second click.
    Drag(ScreenCentre(Item(1)), {3, 4}, 2);
    EXPECT_EQ(clicks[1], 2);
    EXPECT_EQ(scroll->Offset().y, 0);
}

TEST_F(ScrollRectTest, LetGoWhileMovingItGlidesOnSlowsAndStops) {
    // The finger moves 30 pixels a frame, which is the speed the list carries on with after the
    // lift.
    Drag(ScreenCentre(*view), {0, 120}, 4);
    float atLift = scroll->Offset().y;
    EXPECT_GT(scroll->Velocity().y, 0);
    for (int i = 0; i < 20; ++i) Frame();
    float later = scroll->Offset().y;
    EXPECT_GT(later, atLift + 20);
    // Ten seconds of frames. The velocity must then be exactly zero, or the list would go on
    // creeping.
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll->Velocity(), (Vec2{}));
    float rest = scroll->Offset().y;
    Frame();
    EXPECT_EQ(scroll->Offset().y, rest);
    EXPECT_LE(rest, 2000);
}

TEST_F(ScrollRectTest, TheWheelTurnsTheListOverItOnly) {
    input.MoveMouse(ScreenCentre(*view));
    input.TurnWheel({0, -2});  // towards the player: further down the list
    Frame();
    EXPECT_NEAR(scroll->Offset().y, 2 * scroll->scrollSensitivity, 0.01f);
    // More turns back than were made forward, so the offset has to stop at the top.
    input.TurnWheel({0, 5});
    Frame();
    EXPECT_EQ(scroll->Offset().y, 0);

    input.MoveMouse(Vec2{5, 5});  // off the list
    // Turned down on purpose: at offset 0 an upward turn would change nothing even if the list did
    // receive it.
    input.TurnWheel({0, -2});
    Frame();
    EXPECT_EQ(scroll->Offset().y, 0);
}

TEST_F(ScrollRectTest, WhatTheWindowCutsOffTakesNoTouch) {
    // Item 4 spans 1225 to 1475 units down: past the window's 1000.
    Vec2 hidden = ScreenCentre(Item(4));
    // The centre is 1350 units down, at pixel y 55: still on the screen, but below the window's
    // lower edge at 230.
    ASSERT_FALSE(view->ScreenRect().Contains(hidden));
    auto& events = world.Service<engine::ui::EventSystem>();
    EXPECT_EQ(events.RaycastAt(hidden), nullptr);
    Tap(hidden);
    EXPECT_EQ(clicks[4], 0);

    // Item 4 now spans 225 to 475 units of the window, so a tap can reach it.
    scroll->SetOffset({0, 1000});
    Frame();
    Tap(Item(4));
    EXPECT_EQ(clicks[4], 1);
}

TEST_F(ScrollRectTest, KeysBringTheFocusedItemIntoTheWindow) {
    auto& events = world.Service<engine::ui::EventSystem>();
    events.SetSelected(buttons[0]);
    Press(engine::Key::Down);  // shows the focus
    for (int i = 0; i < 5; ++i) Press(engine::Key::Down);
    ASSERT_EQ(events.Selected(), buttons[5]) << "items below the window can take the focus";
    // Gives the list a second to scroll. Item 5 ends 1775 units down, so its lower edge needs an
    // offset of about 775 to show.
    for (int i = 0; i < 60; ++i) Frame();
    engine::ui::Canvas::LayoutAll(world);
    EXPECT_TRUE(Inside(Item(5).ScreenRect(), view->ScreenRect()));
    EXPECT_GT(scroll->Offset().y, 0);
}

}  // namespace
