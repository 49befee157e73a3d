/*
 * Feeds scripted key and finger actions to a headless backend and checks what the input state
 * reports after each poll. Actions queue up between polls, and Poll turns them into one frame's
 * state, so the helpers Frame and TouchFrame each advance by one frame. Edges and touch phases are
 * thus judged against the previous poll, not against single actions.
 */
#include "engine/HeadlessInput.h"
#include "engine/Input.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Key;
using engine::Touch;
using engine::TouchPhase;

struct KeyState {
    bool held, pressed, released;
    bool operator==(const KeyState&) const = default;
};

class InputTest : public ::testing::Test {
protected:
    KeyState Frame(Key key) {
        // Each call is a new frame, so a second key of the same frame has to be read from input
        // directly.
        backend.Poll(input);
        return {input.IsKeyHeld(key), input.WasKeyPressed(key), input.WasKeyReleased(key)};
    }
    const std::vector<Touch>& TouchFrame() {
        backend.Poll(input);
        // A reference into input, so it should be compared before the next poll.
        return input.Touches();
    }

    engine::HeadlessInput backend;
    engine::Input input;
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    backend.PressKey(Key::Space);
    EXPECT_EQ(Frame(Key::Space), (KeyState{true, true, false}));
    EXPECT_EQ(Frame(Key::Space), (KeyState{true, false, false}));
    backend.ReleaseKey(Key::Space);
    EXPECT_EQ(Frame(Key::Space), (KeyState{false, false, true}));
    EXPECT_EQ(Frame(Key::Space), (KeyState{false, false, false}));
    EXPECT_FALSE(input.IsKeyHeld(Key::Enter));
}

TEST_F(InputTest, ChangesBetweenTwoPollsAllCount) {
    // A tap shorter than a frame is still a press.
    backend.PressKey(Key::P);
    backend.ReleaseKey(Key::P);
    EXPECT_EQ(Frame(Key::P), (KeyState{false, true, true}));
    EXPECT_EQ(Frame(Key::P), (KeyState{false, false, false}));

    // Let go and grab again within a frame: both edges, still held.
    backend.PressKey(Key::Left);
    Frame(Key::Left);
    backend.ReleaseKey(Key::Left);
    backend.PressKey(Key::Left);
    // Held tells how the frame ended, while the two edges tell what happened during it.
    EXPECT_EQ(Frame(Key::Left), (KeyState{true, true, true}));
}

TEST_F(InputTest, OneFingerGoesThroughItsPhases) {
    backend.TouchDown(3, {10, 20});
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{3, {10, 20}, {0, 0}, TouchPhase::Began}}));
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{3, {10, 20}, {0, 0}, TouchPhase::Stationary}}));
    backend.TouchMove(3, {12, 15});
    backend.TouchMove(3, {15, 25});
    // Both moves merge into one, with the delta taken from the last polled position: 15 - 10 and
    // 25 - 20.
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{3, {15, 25}, {5, 5}, TouchPhase::Moved}}));
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{3, {15, 25}, {0, 0}, TouchPhase::Stationary}}));
    backend.TouchMove(3, {16, 25});
    backend.TouchUp(3);
    // The last move still counts in the delta, but the end decides the phase. The finger stays in
    // the list for this one frame.
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{3, {16, 25}, {1, 0}, TouchPhase::Ended}}));
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(TouchFrame().empty());
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameBeginsThenEnds) {
    backend.TouchDown(0, {5, 5});
    backend.TouchMove(0, {6, 5});
    backend.TouchUp(0);
    // A frame shows one phase per finger, so the end waits for the next poll. The position is
    // already the moved one, with no delta as there was no earlier frame to measure from.
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{0, {6, 5}, {0, 0}, TouchPhase::Began}}));
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{0, {6, 5}, {0, 0}, TouchPhase::Ended}}));
    EXPECT_TRUE(TouchFrame().empty());

    // The id is free again once its end has been seen.
    backend.TouchDown(0, {1, 1});
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{0, {1, 1}, {0, 0}, TouchPhase::Began}}));
}

TEST_F(InputTest, TwoFingersKeepTheirOwnPhases) {
    backend.TouchDown(1, {100, 100});
    TouchFrame();
    backend.TouchDown(2, {300, 50});
    backend.TouchMove(1, {110, 100});
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{1, {110, 100}, {10, 0}, TouchPhase::Moved},
                                                {2, {300, 50}, {0, 0}, TouchPhase::Began}}));
    backend.TouchCancel(1);
    backend.TouchMove(2, {290, 40});
    // The cancelled finger keeps its last position and still comes first, ahead of the one that
    // went down later.
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{1, {110, 100}, {0, 0}, TouchPhase::Cancelled},
                                                {2, {290, 40}, {-10, -10}, TouchPhase::Moved}}));
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{2, {290, 40}, {0, 0}, TouchPhase::Stationary}}));
}

TEST_F(InputTest, ActionsOnFingersThatAreNotDownAreIgnoredWithAWarning) {
    int warnings = 0;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Warning) ++warnings;
    });
    backend.TouchMove(9, {1, 1});
    backend.TouchUp(9);
    backend.TouchDown(4, {0, 0});
    backend.TouchDown(4, {50, 50});
    backend.TouchUp(4);
    backend.TouchMove(4, {60, 60});
    // The four are the move and the lift of finger 9, the second press of 4, and the move of 4
    // after its lift.
    EXPECT_EQ(warnings, 4);
    EXPECT_EQ(TouchFrame(), (std::vector<Touch>{{4, {0, 0}, {0, 0}, TouchPhase::Began}}));
}

}  // namespace
