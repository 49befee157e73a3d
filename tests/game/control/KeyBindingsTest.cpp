#include "game/control/KeyBindings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/HeadlessInput.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/control/ControlRig.h"
#include "game/control/controllers/KeyboardController.h"

namespace {

namespace fs = std::filesystem;
using control::KeyAction;
using control::KeyBindings;
using engine::Key;

class KeyBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("ringbound-keys-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        engine::Preferences::Open(folder);
    }
    void TearDown() override {
        engine::Preferences::Open(engine::Preferences::DefaultFolder());
        fs::remove_all(folder);
    }
    void Reopen(const std::string& fileText) {
        std::ofstream(folder / engine::Preferences::FileName) << fileText;
        engine::Preferences::Open(folder);
    }
    static std::string Table(const KeyBindings& bindings) { return bindings.ToJson().dump(); }

    fs::path folder;
};

TEST_F(KeyBindingsTest, AKeyBoundElsewhereSwapsWithTheKeyItReplacesAndTheTableIsStored) {
    EXPECT_EQ(Table(KeyBindings::Load()),
              R"({"confirm":["Enter","PadA"],"pause":["Escape","PadStart"],"stepLeft":["A","Left","PadLeft"],)"
              R"("stepRight":["D","Right","PadRight"]})");
    struct Case {
        KeyAction action;
        std::size_t slot;
        Key key;
        const char* table;
    };
    const Case cases[] = {
        // D leaves stepping right, which takes A in its place.
        {KeyAction::StepLeft, 0, Key::D,
         R"({"confirm":["Enter","PadA"],"pause":["Escape","PadStart"],"stepLeft":["D","Left","PadLeft"],"stepRight":["A","Right","PadRight"]})"},
        // A free key takes the place and the replaced key is free.
        {KeyAction::Pause, 0, Key::P,
         R"({"confirm":["Enter","PadA"],"pause":["P","PadStart"],"stepLeft":["D","Left","PadLeft"],"stepRight":["A","Right","PadRight"]})"},
        // A second key for an action: the other action loses it and keeps the rest.
        {KeyAction::Confirm, 1, Key::Left,
         R"({"confirm":["Enter","Left","PadA"],"pause":["P","PadStart"],"stepLeft":["D","PadLeft"],"stepRight":["A","Right","PadRight"]})"},
        // Within one action the two places swap.
        {KeyAction::StepRight, 0, Key::Right,
         R"({"confirm":["Enter","Left","PadA"],"pause":["P","PadStart"],"stepLeft":["D","PadLeft"],"stepRight":["Right","A","PadRight"]})"},
        // A pad button takes the place of the action's pad button and leaves its keys; the
        // action it came from takes the replaced one.
        {KeyAction::Pause, 0, Key::PadA,
         R"({"confirm":["Enter","Left","PadStart"],"pause":["P","PadA"],"stepLeft":["D","PadLeft"],"stepRight":["Right","A","PadRight"]})"},
        // A free pad button in place of the first one.
        {KeyAction::StepLeft, 0, Key::PadLB,
         R"({"confirm":["Enter","Left","PadStart"],"pause":["P","PadA"],"stepLeft":["D","PadLB"],"stepRight":["Right","A","PadRight"]})"},
        // The phone's back and the pad's B always go back: they bind to nothing.
        {KeyAction::Confirm, 0, Key::PadB,
         R"({"confirm":["Enter","Left","PadStart"],"pause":["P","PadA"],"stepLeft":["D","PadLB"],"stepRight":["Right","A","PadRight"]})"},
        {KeyAction::Pause, 0, Key::Back,
         R"({"confirm":["Enter","Left","PadStart"],"pause":["P","PadA"],"stepLeft":["D","PadLB"],"stepRight":["Right","A","PadRight"]})"},
    };
    KeyBindings bindings = KeyBindings::Defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        bindings.Bind(c.action, c.slot, c.key);
        EXPECT_EQ(Table(bindings), c.table);
    }
    EXPECT_EQ(bindings.KeysOf(KeyAction::Confirm, true), (KeyBindings::Keys{Key::PadStart}));
    EXPECT_EQ(bindings.KeysOf(KeyAction::Confirm, false), (KeyBindings::Keys{Key::Enter, Key::Left}));
    bindings.Store();
    engine::Preferences::Open(folder);
    EXPECT_EQ(KeyBindings::Load(), bindings);
    KeyBindings::Defaults().Store();  // the card's Reset
    EXPECT_EQ(KeyBindings::Load(), KeyBindings::Defaults());
}

TEST_F(KeyBindingsTest, ADamagedTableReadsAsTheDefaultsWithOneWarning) {
    const char* damaged[] = {
        R"({"keyBindings": 5})",
        R"({"keyBindings": "{not json"})",
        R"({"keyBindings": "{\"stepLeft\": [\"A\"], \"stepRight\": [\"A\"]}"})",  // one key, two actions
        R"({"keyBindings": "{\"pause\": []}"})",                                  // an action with no key
        R"({"keyBindings": "{\"confirm\": [\"Nope\"]}"})",
        R"({"keyBindings": "{\"stepLeft\": [\"D\"]}"})",  // D is stepping right's by default
        R"({"keyBindings": {"pause": ["Escape", "PadB"]}})",  // B always goes back
        R"({"keyBindings": {"pause": ["Back"]}})",
    };
    for (const char* file : damaged) {
        SCOPED_TRACE(file);
        Reopen(file);
        int warnings = 0;
        engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
        EXPECT_EQ(KeyBindings::Load(), KeyBindings::Defaults());
        EXPECT_EQ(KeyBindings::Load(), KeyBindings::Defaults());
        EXPECT_EQ(warnings, 1);
    }
    // An action left out keeps its default keys; one that names keys but no pad button keeps
    // its pad buttons (a table stored before pads were bound), and the other way round.
    Reopen(R"({"keyBindings": {"stepLeft": ["W", "Left"], "pause": ["PadY"]}})");
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::StepLeft), (KeyBindings::Keys{Key::W, Key::Left, Key::PadLeft}));
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::StepRight), (KeyBindings::Keys{Key::D, Key::Right, Key::PadRight}));
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::Pause), (KeyBindings::Keys{Key::PadY, Key::Escape}));
    // A default already taken elsewhere is not brought back twice.
    Reopen(R"({"keyBindings": {"confirm": ["Enter", "PadLeft"], "stepLeft": ["A"]}})");
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::StepLeft), (KeyBindings::Keys{Key::A}));
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::Confirm), (KeyBindings::Keys{Key::Enter, Key::PadLeft}));
}

TEST_F(KeyBindingsTest, TheBattlesKeyboardStepsWithTheBoundKeysOnly) {
    KeyBindings bindings = KeyBindings::Defaults();
    bindings.Bind(KeyAction::StepLeft, 0, Key::W);
    bindings.Store();
    engine::World world;
    engine::HeadlessInput input;
    world.SetInputBackend(&input);
    auto& listener = world.CreateObject("Player").AddComponent<control_test::ListeningPlayer>();
    world.CreateObject("Keys").AddComponent<control::controllers::KeyboardController>().controllablePlayer = listener;
    for (Key key : {Key::W, Key::A, Key::Left, Key::PadLeft, Key::PadRight}) {
        input.PressKey(key, engine::IsPadKey(key) ? engine::InputDevice::Gamepad : engine::InputDevice::Keyboard);
        world.Step(1.0f / 60);
        input.ReleaseKey(key);
        world.Step(1.0f / 60);
    }
    EXPECT_EQ(listener.requests, "LLLR") << "W, the left arrow and the pad's left step left; A no longer does";
}

}  // namespace
