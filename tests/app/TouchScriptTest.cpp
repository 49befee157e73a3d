#include "app/TouchScript.h"

#include <gtest/gtest.h>

#include <string>

#include "app/CommandLineError.h"
#include "engine/HeadlessInput.h"
#include "engine/Input.h"

namespace {

// Runs the script over frames of 0.1 s on a 100x200 screen and writes, per frame,
// each touch as its phase's letter and its position: "B20,60 S20,60 E20,60" (frames
// apart by spaces, fingers of a frame by '|', "." for no touch).
std::string Trace(const char* script, int frames) {
    app::TouchScript touches = app::TouchScript::Parse(script);
    engine::HeadlessInput headless;
    engine::Input input;
    std::string trace;
    for (int frame = 1; frame <= frames; ++frame) {
        touches.Apply(frame * 0.1, {100, 200}, headless);
        headless.Poll(input);
        if (!trace.empty()) trace += ' ';
        if (input.Touches().empty()) trace += '.';
        for (std::size_t i = 0; i < input.Touches().size(); ++i) {
            const engine::Touch& t = input.Touches()[i];
            if (i > 0) trace += '|';
            trace += std::to_string(t.fingerId) + "BMSEC"[static_cast<int>(t.phase)];
            trace += std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
        }
    }
    return trace;
}

TEST(TouchScript, HoldsTapsSwipesAndSlides) {
    EXPECT_EQ(Trace("0@0.2-0.4:0.2,0.3", 5), ". 0B20,60 0S20,60 0E20,60 .");
    EXPECT_EQ(Trace("3@0.1:0.5,0.5", 3), "3B50,100 3E50,100 .") << "a tap is down for one frame";
    EXPECT_EQ(Trace("1@0.2:0.8,0.5>0.3,0.5", 4), ". 1B80,100 1E30,100 .") << "a swipe ends at its second point";
    EXPECT_EQ(Trace("0@0.1-0.5:0,0>1,0", 5), "0B0,0 0M25,0 0M50,0 0M75,0 0E100,0") << "a slide moves evenly";
    EXPECT_EQ(Trace("0@0.1-0.3:0,0;1@0.2:1,1", 4), "0B0,0 0S0,0|1B100,200 0E0,0|1E100,200 .");
}

TEST(TouchScript, AFingerStillDownWaitsForItsEnd) {
    EXPECT_EQ(Trace("0@0.1-0.2:0,0,0@0.2:1,1", 5), "0B0,0 0E0,0 0B100,200 0E100,200 .");
}

// From the mouse, a finger is its button: the input tells the mouse, and the pointer rests where it went.
TEST(TouchScript, AMouseScriptPressesItsButtonWithThePointerFollowing) {
    app::TouchScript touches = app::TouchScript::Parse("0@0.1-0.3:0.2,0.5>0.6,0.5");
    touches.FromDevice(engine::InputDevice::Mouse);
    engine::HeadlessInput headless;
    engine::Input input;
    touches.Apply(0.1, {100, 200}, headless);
    headless.Poll(input);
    EXPECT_EQ(input.LastDevice(), engine::InputDevice::Mouse);
    EXPECT_EQ(input.MousePosition(), (engine::Vec2{20, 100}));
    for (double t : {0.2, 0.3}) {
        touches.Apply(t, {100, 200}, headless);
        headless.Poll(input);
    }
    ASSERT_TRUE(input.MousePosition());
    EXPECT_NEAR(input.MousePosition()->x, 60, 1e-3);
}

TEST(TouchScript, RejectsMalformedScripts) {
    for (const char* bad : {"0", "x@1:0,0", "0@1", "0@1:0.5", "0@2-1:0,0", "0@-1:0,0", "0@1:1.5,0", "0@1:0,0>",
                            "0@1:0,0 1@2:0,0", "100@1:0,0", "0@1-:0,0", "0@1:0,-0.1"}) {
        EXPECT_THROW(app::TouchScript::Parse(bad), app::CommandLineError) << bad;
    }
    EXPECT_TRUE(app::TouchScript::Parse("").Entries().empty());
    EXPECT_EQ(app::TouchScript::Parse("0@1:0,0,1@2:1,1;2@3:0.5,0.5>1,1").Entries().size(), 3u);
}

}  // namespace
