/*
 * Drives the replay viewer's controls with made-up touches, keys and mouse moves, without a
 * window. The rig passes each frame's state from the headless source to the input and on to the
 * controls, which keep pause, speed, closing and hover between frames. The tests then compare that
 * state, or the layout's boxes, with what a user should get. A change made on the source reaches
 * the controls only once a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReplayControls.h"
#include "engine/HeadlessInput.h"
#include "engine/Input.h"

namespace {

using app::ReplayControls;
using Control = ReplayControls::Control;

// A phone held upright: 390x844 points at two pixels a point.
constexpr engine::Vec2 ReplayPhone{780, 1688};

// The controls of a phone's screen, fed frame by frame from a headless input; positions are
// pixels from the top left, as the layout has them.
struct ReplayViewerRig {
    ReplayViewerRig() { controls.SetLayout(ReplayControls::Layout::For(ReplayPhone, 2)); }

    // The order counts: the controls read last, once this frame's input and the screen size are
    // both in place.
    void Frame() {
        source.Poll(input);
        input.SetScreenSize(ReplayPhone);
        controls.Read(input);
    }
    // The source takes positions with y counted up from the bottom, so a point 100 pixels below
    // the top goes in as 1688 - 100 = 1588.
    static engine::Vec2 FromBottom(engine::Vec2 fromTop) { return {fromTop.x, ReplayPhone.y - fromTop.y}; }
    void Tap(engine::Vec2 at) { Drag(at, at); }
    // Touching down and lifting fall in separate frames so that the controls see both. The move
    // comes in the same frame as the lift, which makes `to` the place of release, and the last
    // frame runs with no finger down before the next gesture.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        source.TouchDown(0, FromBottom(from));
        Frame();
        source.TouchMove(0, FromBottom(to));
        source.TouchUp(0);
        Frame();
        Frame();
    }
    // The release gets a frame of its own, so pressing the same key again counts as a new press.
    void Press(engine::Key key) {
        source.PressKey(key);
        Frame();
        source.ReleaseKey(key);
        Frame();
    }
    engine::Vec2 Middle(const ReplayControls::Layout::Box& box) const {
        return {box.left + box.width / 2, box.top + box.height / 2};
    }

    engine::HeadlessInput source;
    engine::Input input;
    ReplayControls controls;
};

TEST(ReplayControls, StripIsAFingerTallAndItsControlsDoNotOverlapAtEverySize) {
    struct Case {
        const char* name;
        engine::Vec2 pixels;
        float pixelsPerPoint;
    };
    const std::vector<Case> cases = {{"phone", ReplayPhone, 2},
                                     {"tall phone", {1080, 2400}, 2.75f},
                                     {"landscape phone", {1688, 780}, 2},
                                     {"desktop window", {540, 960}, 1},
                                     {"tiny window", {160, 120}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = ReplayControls::Layout::For(c.pixels, c.pixelsPerPoint);
        const float pointsTall = c.pixels.y / c.pixelsPerPoint;
        // The strip is 48 points tall but at most a quarter of the screen: the phone needs min(96,
        // 422) = 96 pixels, the tiny window min(48, 30) = 30. The 0.01 allows for float rounding.
        EXPECT_GE(layout.strip.height, std::min(48 * c.pixelsPerPoint, c.pixels.y / 4) - 0.01f);
        EXPECT_LE(layout.strip.height, c.pixels.y / 4 + 0.01f);
        EXPECT_FLOAT_EQ(layout.strip.top + layout.strip.height, c.pixels.y);
        EXPECT_FLOAT_EQ(layout.strip.width, c.pixels.x);
        // From left to right come the speed button, the bar and the close button, which ends at
        // the screen's right edge.
        EXPECT_LE(layout.speed.left + layout.speed.width, layout.bar.left);
        EXPECT_LE(layout.bar.left + layout.bar.width, layout.close.left);
        EXPECT_FLOAT_EQ(layout.close.left + layout.close.width, c.pixels.x);
        // A finger's width for each button where the screen has room for it.
        if (pointsTall >= 192) {
            EXPECT_GE(layout.close.width, 48 * c.pixelsPerPoint);
        }
    }
}

TEST(ReplayControls, TapsOnEachControlDoWhatItShows) {
    ReplayViewerRig viewer;
    const auto& layout = viewer.controls.GetLayout();
    EXPECT_EQ(layout.At({ReplayPhone.x / 2, ReplayPhone.y / 2}), Control::Screen);

    // The speed button goes round 1x, 2x, 4x and back to 1x.
    std::vector<int> speeds;
    // The fourth tap goes once past the wrap and leaves the speed at 2, which the check after the
    // drags counts on.
    for (int i = 0; i < 4; ++i) {
        viewer.Tap(viewer.Middle(layout.speed));
        speeds.push_back(viewer.controls.Speed());
    }
    EXPECT_EQ(speeds, (std::vector<int>{2, 4, 1, 2}));
    EXPECT_FALSE(viewer.controls.Paused());

    // A tap on the battle pauses, another resumes; the bar and the strip around it do neither.
    viewer.Tap({ReplayPhone.x / 2, ReplayPhone.y / 3});
    EXPECT_TRUE(viewer.controls.Paused());
    viewer.Tap(viewer.Middle(layout.bar));
    // This point lies just right of the speed button and two pixels below the strip's top edge.
    viewer.Tap({layout.speed.left + layout.speed.width + 1, layout.strip.top + 2});
    EXPECT_TRUE(viewer.controls.Paused());
    viewer.Tap({ReplayPhone.x / 2, ReplayPhone.y / 3});
    EXPECT_FALSE(viewer.controls.Paused());

    // A finger that goes down on one control and up on another presses neither.
    viewer.Drag({ReplayPhone.x / 2, ReplayPhone.y / 3}, viewer.Middle(layout.close));
    viewer.Drag(viewer.Middle(layout.close), viewer.Middle(layout.speed));
    EXPECT_FALSE(viewer.controls.Paused());
    EXPECT_FALSE(viewer.controls.Closing());
    EXPECT_EQ(viewer.controls.Speed(), 2);

    // Closing comes last, since the earlier checks need it to be still false.
    viewer.Tap(viewer.Middle(layout.close));
    EXPECT_TRUE(viewer.controls.Closing());
}

TEST(ReplayControls, KeysAndPadPauseSetTheSpeedAndClose) {
    struct Case {
        std::vector<engine::Key> keys;
        bool paused;
        int speed;
        bool closing;
    };
    using engine::Key;
    // Each row gives the state after all its keys, starting from running at 1x. P and then PadA
    // toggle the pause twice and cancel out. Three presses of Right go 1, 2, 4 and stay at 4, and
    // Left stays at 1, so the keys stop at the ends where the speed button goes round.
    const std::vector<Case> cases = {
        {{Key::Space}, true, 1, false},
        {{Key::P, Key::PadA}, false, 1, false},
        {{Key::PadStart}, true, 1, false},
        {{Key::Right, Key::Right, Key::Right}, false, 4, false},
        {{Key::PadRight, Key::Left}, false, 1, false},
        {{Key::Left}, false, 1, false},
        {{Key::Escape}, false, 1, true},
        {{Key::Back}, false, 1, true},
        {{Key::PadB}, false, 1, true},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps one row's pause or speed out of the next.
        ReplayViewerRig viewer;
        std::string keys;
        for (Key key : c.keys) {
            viewer.Press(key);
            keys += std::to_string(static_cast<int>(key)) + " ";
        }
        SCOPED_TRACE(keys);
        EXPECT_EQ(viewer.controls.Paused(), c.paused);
        EXPECT_EQ(viewer.controls.Speed(), c.speed);
        EXPECT_EQ(viewer.controls.Closing(), c.closing);
    }
}

TEST(ReplayControls, TheMousePointerLightsTheControlUnderIt) {
    ReplayViewerRig viewer;
    const auto& layout = viewer.controls.GetLayout();
    viewer.source.MoveMouse(ReplayViewerRig::FromBottom(viewer.Middle(layout.close)));
    viewer.Frame();
    EXPECT_EQ(viewer.controls.Hovered(), Control::Close);
    // No position means the pointer has left, so the highlight must go out rather than stay on the
    // last control.
    viewer.source.MoveMouse(std::nullopt);
    viewer.Frame();
    EXPECT_EQ(viewer.controls.Hovered(), Control::None);
}

}  // namespace
