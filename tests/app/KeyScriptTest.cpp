/*
 * Checks the text form of scripted keys by playing a script over fixed frames into a headless
 * input and writing down what the game would see. Malformed scripts must be refused while parsing.
 */
#include <gtest/gtest.h>

#include "app/CommandLineError.h"
#include "app/KeyScript.h"
#include "engine/HeadlessInput.h"
#include "engine/Input.h"

namespace {

// Runs the script over frames of 0.1 s and reports, per frame, whether the key was held and pressed.
std::string Trace(const char* script, engine::Key key, int frames) {
    app::KeyScript keys = app::KeyScript::Parse(script);
    engine::HeadlessInput headless;
    engine::Input input;
    std::string trace;
    // Counts from 1, so the n-th letter of the trace stands for the time n * 0.1 s.
    for (int frame = 1; frame <= frames; ++frame) {
        keys.Apply(frame * 0.1, headless);
        headless.Poll(input);
        // Pressed is asked first, as a key is also held in the frame it goes down.
        trace += input.WasKeyPressed(key) ? 'P' : input.IsKeyHeld(key) ? 'H' : '.';
    }
    return trace;
}

TEST(KeyScript, HoldsAndOneFramePresses) {
    // The start belongs to the hold and the end does not: down at 0.2, held at 0.3 and 0.4, up at
    // 0.5.
    EXPECT_EQ(Trace("A@0.2-0.5", engine::Key::A, 7), ".PHH...");
    EXPECT_EQ(Trace("D@0.3", engine::Key::D, 5), "..P..") << "held for exactly one frame";
    EXPECT_EQ(Trace("A@0.1-0.2,D@0.4,A@0.5", engine::Key::A, 6), "P...P.") << "released in the frame its time ends";
}

TEST(KeyScript, RejectsMalformedScripts) {
    // In turn: no time, an unknown key, no number, an end before its start, a negative time, and
    // an end left out.
    for (const char* bad : {"A", "Q@1", "A@x", "A@2-1", "A@-1", "A@1-"}) {
        EXPECT_THROW(app::KeyScript::Parse(bad), app::CommandLineError) << bad;
    }
    // An empty script is valid and holds nothing.
    EXPECT_TRUE(app::KeyScript::Parse("").Entries().empty());
}

}  // namespace
