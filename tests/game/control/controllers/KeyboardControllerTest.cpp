/*
 * Presses scripted keys and checks which steps a KeyboardController asks of the listening player.
 * Each key set runs through two tests, once held over two frames and once tapped between frames,
 * and both expect the same letters for a frame with input.
 */
#include "game/control/controllers/KeyboardController.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/HeadlessInput.h"
#include "engine/Key.h"
#include "engine/World.h"
#include "game/control/ControlRig.h"

namespace {

using engine::Key;

using control_test::ListeningPlayer;

struct KeysCase {
    const char* name;
    std::vector<Key> held;
    // One letter for each direction and not for each key: A with the left arrow gives a single
    // "L". D pressed before A still gives "LR", so the order of pressing does not matter.
    std::string requestsPerFrame;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class HeldKeys : public ::testing::TestWithParam<KeysCase> {
protected:
    HeldKeys() {
        world.SetInputBackend(&input);
        auto& controllers = world.CreateObject("Controllers");
        controllers.AddComponent<control::controllers::KeyboardController>().controllablePlayer = listener;
    }

    // Has to stay above listener, whose initialiser creates an object in this world.
    engine::World world;
    engine::HeadlessInput input;
    ListeningPlayer& listener = world.CreateObject("Player").AddComponent<ListeningPlayer>();
};

// Every frame while held, left before right, and nothing once released.
TEST_P(HeldKeys, AskForAStepEveryFrameWhileHeld) {
    for (Key key : GetParam().held) input.PressKey(key);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(listener.requests, GetParam().requestsPerFrame + GetParam().requestsPerFrame);

    for (Key key : GetParam().held) input.ReleaseKey(key);
    // Cleared before the next step, so that anything still asked after the release shows up alone.
    listener.requests.clear();
    world.Step(1.0f / 60);
    EXPECT_EQ(listener.requests, "");
}

// A tap that goes down and up again between two frames still asks once, in the frame after it.
TEST_P(HeldKeys, AskForOneStepForATapBetweenFrames) {
    for (Key key : GetParam().held) {
        input.PressKey(key);
        input.ReleaseKey(key);
    }
    world.Step(1.0f / 60);
    EXPECT_EQ(listener.requests, GetParam().requestsPerFrame);
    // The requests are not cleared here: an unchanged string shows that the tap was used up by the
    // first frame.
    world.Step(1.0f / 60);
    EXPECT_EQ(listener.requests, GetParam().requestsPerFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKeys,
    ::testing::Values(KeysCase{"A", {Key::A}, "L"}, KeysCase{"D", {Key::D}, "R"},
                      KeysCase{"LeftArrow", {Key::Left}, "L"}, KeysCase{"RightArrow", {Key::Right}, "R"},
                      KeysCase{"AAndD", {Key::D, Key::A}, "LR"}, KeysCase{"AAndLeftArrow", {Key::A, Key::Left}, "L"},
                      KeysCase{"OtherKeys", {Key::W, Key::S, Key::Space}, ""}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

}  // namespace
