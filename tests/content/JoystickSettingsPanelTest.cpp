/*
 * Plays the settings card with simulated touches, one world step per touch change, and follows a
 * width factor through the preview, the stored preference and the watcher. The fixture builds the
 * card and its watcher without loading a scene. The test then drags, applies, resets and applies
 * again, each stage starting from the state the last one left.
 */
#include "content/JoystickSettingsPanel.h"

#include <gtest/gtest.h>

#include "content/ContentRig.h"
#include "engine/HeadlessInput.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/control/joystick/JoystickSettings.h"
#include "game/control/joystick/JoystickSettingsWatcher.h"
#include "game/preferences/SettingsPrefs.h"

namespace {

using control::joystick::JoystickSettingsWatcher;
using preferences::SettingsPrefs;

// The card on a 1080x1920 screen, played with a headless finger.
class JoystickSettingsPanelTest : public ::testing::Test, public contenttest::ContentRig {
protected:
    JoystickSettingsPanelTest() : ContentRig("joystick-settings-panel") {
        world.SetInputBackend(&input);
        world.Service<engine::Screen>().SetSize(1080, 1920);
        world.CreateObject("Settings").AddComponent<JoystickSettingsWatcher>();
        auto& canvas = engine::ui::CreateCanvas(world, "Canvas");
        card = &content::JoystickSettingsPanel::Build(canvas.Object()).settings;
        Frame();
    }

    void Frame() { world.Step(1.0f / 60); }
    // Lays the canvas out first so the rectangle is current; the first match by name wins. An
    // unknown name records a failure without stopping the test, because a fatal assertion can't be
    // used in a function that returns a value.
    engine::Vec2 CentreOf(const char* name) {
        engine::ui::Canvas::LayoutAll(world);
        for (auto* rect : card->Object().GetComponentsInChildren<engine::ui::RectTransform>())
            if (rect->Object().name == name) return rect->ScreenRect().Center();
        ADD_FAILURE() << "no " << name;
        return {};
    }
    // Press and release get a step each, so the world sees both states.
    void Tap(engine::Vec2 at) {
        input.TouchDown(1, at);
        Frame();
        input.TouchUp(1);
        Frame();
    }

    engine::HeadlessInput input;
    control::joystick::JoystickSettings* card = nullptr;
};

TEST_F(JoystickSettingsPanelTest, DraggedSlidersShowInThePreviewAndApplyStoresThem) {
    EXPECT_FLOAT_EQ(card->joystickWidthPreview->sizeDelta.x, 420) << "the joystick's size in a battle";
    engine::ui::Slider& width = *card->joystickWidthScaleFactorSlider;
    engine::ui::Canvas::LayoutAll(world);  // the track where it is drawn
    engine::Rect track = width.Object().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // All the way right: the widest joystick.
    input.TouchDown(1, track.Center());
    Frame();
    // Ends 50 past the track's right edge, so the value has to stop at the maximum.
    input.TouchMove(1, {track.max.x + 50, track.Center().y});
    Frame();
    input.TouchUp(1);
    Frame();
    EXPECT_FLOAT_EQ(width.Value(), content::JoystickSettingsPanel::MaxWidthFactor);
    EXPECT_FLOAT_EQ(card->joystickWidthPreview->sizeDelta.x, 420 * content::JoystickSettingsPanel::MaxWidthFactor);
    EXPECT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), 1.0f) << "nothing stored before Apply";

    Tap(CentreOf("Apply"));
    EXPECT_FLOAT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), content::JoystickSettingsPanel::MaxWidthFactor);
    // The watcher is read besides the store, since Apply must reach both.
    EXPECT_FLOAT_EQ(JoystickSettingsWatcher::Instance()->GetJoystickWidthScaleFactor(),
                    content::JoystickSettingsPanel::MaxWidthFactor);

    Tap(CentreOf("Default"));
    EXPECT_FLOAT_EQ(card->joystickWidthPreview->sizeDelta.x, 420);
    Tap(CentreOf("Apply"));
    EXPECT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), 1.0f);
    // The neutral area was never touched, so two Applies must leave it at 0.3.
    EXPECT_FLOAT_EQ(SettingsPrefs::GetNeutralArea(), 0.3f);
}

}  // namespace
