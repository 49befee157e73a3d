/*
 * Plays finger movements into the swipe controller and checks that a finished sideways swipe asks
 * the player for a single step. The result depends on the distance between where the swipe started
 * and where it ended.
 */
#include "game/control/controllers/SwipeController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "game/control/ControlRig.h"

namespace {

using control::controllers::SwipeController;

class SwipeControllerTest : public ::testing::Test, public control_test::ControlRig {
protected:
    SwipeControllerTest() {
        world.CreateObject("Swipes").AddComponent<SwipeController>().controllablePlayer = listener;
    }

    // Down in one frame, moved by `by` and lifted in the next; what the player was asked in all.
    std::string Swipe(engine::Vec2 by, int finger = 1) {
        input.TouchDown(finger, from);
        // The requests of the first frame are kept too, so a step asked for at touch down would
        // show up in the result.
        std::string requests = RequestsOfFrame();
        input.TouchMove(finger, from + by);
        input.TouchUp(finger);
        return requests + RequestsOfFrame();
    }

    const engine::Vec2 from{300, 400};
};

TEST_F(SwipeControllerTest, ASidewaysSwipeOfAHundredPixelsIsOneStep) {
    struct Case {
        engine::Vec2 by;
        const char* requests;
    };
    // The sideways part decides, not the length: (80, 80) is about 113 long but only 80 to the
    // right, so it asks for nothing.
    for (Case c : {Case{{99, 0}, ""}, Case{{100, 0}, "R"}, Case{{-150, 20}, "L"}, Case{{80, 80}, ""},
                   Case{{0, -300}, ""}, Case{{-90, -90}, ""}}) {
        EXPECT_EQ(Swipe(c.by), c.requests) << c.by.x << "," << c.by.y;
    }
}

TEST_F(SwipeControllerTest, AFingerDownDuringASwipeStartsItAgainAndACancelledOneEndsIt) {
    input.TouchDown(1, from);
    Frame();
    input.TouchDown(2, from + engine::Vec2{300, 0});
    Frame();
    // From the first finger's start this would be 350 and count as a step; the second finger moved
    // the start 300 to the right, leaving 50.
    input.TouchMove(1, from + engine::Vec2{350, 0});
    input.TouchUp(1);
    EXPECT_EQ(RequestsOfFrame(), "") << "measured from the second finger: 50 to the right";
    input.TouchUp(2);
    EXPECT_EQ(RequestsOfFrame(), "") << "the swipe is over";

    input.TouchDown(3, from);
    Frame();
    input.TouchMove(3, from + engine::Vec2{-200, 0});
    // Cancelling ends the swipe like a lift, so the 200 pixels to the left still count.
    input.TouchCancel(3);
    EXPECT_EQ(RequestsOfFrame(), "L");
}

}  // namespace
