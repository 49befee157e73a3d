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
              R"({"confirm":["Enter"],"pause":["Escape"],"stepLeft":["A","Left"],"stepRight":["D","Right"]})");
    struct Case {
        KeyAction action;
        std::size_t slot;
        Key key;
        const char* table;
    };
    const Case cases[] = {
        // D leaves stepping right, which takes A in its place.
        {KeyAction::StepLeft, 0, Key::D, R"({"confirm":["Enter"],"pause":["Escape"],"stepLeft":["D","Left"],"stepRight":["A","Right"]})"},
        // A free key takes the place and the replaced key is free.
        {KeyAction::Pause, 0, Key::P, R"({"confirm":["Enter"],"pause":["P"],"stepLeft":["D","Left"],"stepRight":["A","Right"]})"},
        // A second key for an action: the other action loses it and keeps the rest.
        {KeyAction::Confirm, 1, Key::Left, R"({"confirm":["Enter","Left"],"pause":["P"],"stepLeft":["D"],"stepRight":["A","Right"]})"},
        // Within one action the two places swap.
        {KeyAction::StepRight, 0, Key::Right, R"({"confirm":["Enter","Left"],"pause":["P"],"stepLeft":["D"],"stepRight":["Right","A"]})"},
    };
    KeyBindings bindings = KeyBindings::Defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        bindings.Bind(c.action, c.slot, c.key);
        EXPECT_EQ(Table(bindings), c.table);
    }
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
    // An action left out keeps its default keys.
    Reopen(R"({"keyBindings": {"stepLeft": ["W", "Left"]}})");
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::StepLeft), (KeyBindings::Keys{Key::W, Key::Left}));
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::StepRight), (KeyBindings::Keys{Key::D, Key::Right}));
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
    for (Key key : {Key::W, Key::A, Key::Left}) {
        input.PressKey(key);
        world.Step(1.0f / 60);
        input.ReleaseKey(key);
        world.Step(1.0f / 60);
    }
    EXPECT_EQ(listener.requests, "LL") << "W and the left arrow step left; A no longer does";
}

}  // namespace
