#include "game/ui/screens/menu/PlayHint.h"

#include <gtest/gtest.h>

#include "engine/HeadlessInput.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using ui::screens::menu::PlayHint;

// An invitation on a canvas of its own, with entries named after their ways.
class PlayHintTest : public ::testing::Test {
protected:
    PlayHintTest() {
        world.SetInputBackend(&input);
        world.Service<engine::Screen>().SetSize(540, 960);
        auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
        hint = &canvas.AddComponent<PlayHint>();
        hint->text = engine::ui::CreateElement(canvas, "Words").Object().AddComponent<engine::ui::Text>();
        hint->touchEntry = "touch";
        hint->mouseEntry = "mouse";
        hint->keysEntry = "keys";
        hint->gamepadEntry = "pad";
    }
    void Frame() { world.Step(1.0f / 60); }
    void Click(engine::Vec2 at) {
        input.MoveMouse(at);
        input.TouchDown(0, at, engine::InputDevice::Mouse);
        Frame();
        input.TouchUp(0);
        Frame();
    }
    const std::string& Entry() { return hint->text->entry; }

    engine::World world;
    engine::HeadlessInput input;
    PlayHint* hint = nullptr;
};

// Nothing pressed yet on a desktop: the keys come first, and a pointer merely moving over the
// window is no press; the first click speaks of clicks.
TEST_F(PlayHintTest, BeforeAnyPressAPointerOverTheWindowMeansTheKeysUntilTheMouseIsClicked) {
    input.MoveMouse(engine::Vec2{100, 100});
    Frame();
    EXPECT_EQ(Entry(), "keys");
    input.MoveMouse(engine::Vec2{300, 500});
    Frame();
    EXPECT_EQ(Entry(), "keys");
    Click({300, 500});
    EXPECT_EQ(Entry(), "mouse");
    // A tap on a touch screen beside the mouse reads as a tap, pointer or not.
    input.TouchDown(1, {200, 200});
    Frame();
    EXPECT_EQ(Entry(), "touch");
}

// A way without an entry of its own reads the nearest one: the mouse the touch's, the pad the keys'.
TEST_F(PlayHintTest, AWayWithoutItsOwnEntryReadsTheTouchOrTheKeysEntry) {
    hint->mouseEntry.clear();
    hint->gamepadEntry.clear();
    Frame();
    EXPECT_EQ(Entry(), "touch");
    input.PressKey(engine::Key::Down, engine::InputDevice::Gamepad);
    Frame();
    EXPECT_EQ(Entry(), "keys");
    Click({300, 500});
    EXPECT_EQ(Entry(), "touch");
}

}  // namespace
