/*
 * Checks the path of two joystick settings, the width factor and the neutral share, between the
 * stored preferences, the sliders, the preview and the watcher. Opening the panel loads the stored
 * values into the sliders and sizes the preview. Moving a slider or asking for the defaults
 * changes only what is shown, and Apply alone stores the values and updates the watcher. The bar
 * inside the preview is split into a neutral middle and two equal sides that together fill its
 * width.
 */
#include "game/control/joystick/JoystickSettings.h"

#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "game/control/ControlRig.h"
#include "game/control/joystick/JoystickNeutralAreaPreview.h"
#include "game/control/joystick/JoystickSettingsWatcher.h"
#include "game/preferences/SettingsPrefs.h"

namespace {

using control::joystick::JoystickNeutralAreaPreview;
using control::joystick::JoystickSettings;
using control::joystick::JoystickSettingsWatcher;
using engine::ui::RectTransform;
using preferences::SettingsPrefs;

// The settings panel with its preview 250 wide, its sliders and its three-part bar,
// built closed and opened by the test.
class JoystickSettingsTest : public ::testing::Test, public control_test::ControlRig {
protected:
    JoystickSettingsTest() {
        // Stored before the watcher is created, so that it starts with these values. The rig has
        // already opened this test's own preferences folder by now.
        SettingsPrefs::SetJoystickWidthScaleFactor(1.2f);
        SettingsPrefs::SetNeutralArea(0.4f);
        watcher = &world.CreateObject("Watcher").AddComponent<JoystickSettingsWatcher>();
        auto& canvas = engine::ui::CreateCanvas(world, "Canvas");
        panel = &engine::ui::CreateElement(canvas.Object(), "Panel").Object();
        // The panel stays closed while it is put together, because opening it uses the sliders and
        // previews assigned below.
        panel->SetActive(false);
        settings = &panel->AddComponent<JoystickSettings>();
        settings->joystickWidthScaleFactorSlider = Slider("Width", 0.5f, 2);
        settings->neutralAreaSlider = Slider("Neutral", 0.1f, 0.8f);
        auto& preview = engine::ui::CreateElement(*panel, "Preview").Place({0.5f, 0.5f}, {}, {250, 100});
        settings->joystickWidthPreview = preview;
        auto& bar = engine::ui::CreateElement(preview.Object(), "Bar").Place({0.5f, 0.5f}, {}, {250, 60});
        // The bar is switched off in its own right until its settings and three parts are
        // assigned.
        bar.Object().SetActive(false);
        auto& parts = bar.Object().AddComponent<JoystickNeutralAreaPreview>();
        parts.joystickSettings = *settings;
        parts.leftlAreaPreview = Part(bar, "Left");
        parts.neutralAreaPreview = Part(bar, "Middle");
        parts.rightAreaPreview = Part(bar, "Right");
        // Only the bar's own flag goes on here; its parent panel is still off, so it appears when
        // Open activates the panel.
        bar.Object().SetActive(true);
        barRect = &bar;
        settings->neutralAreaPreview = parts;
    }

    engine::ui::Slider& Slider(const char* name, float min, float max) {
        auto& slider = engine::ui::CreateElement(*panel, name).Object().AddComponent<engine::ui::Slider>();
        slider.minValue = min;
        slider.maxValue = max;
        return slider;
    }
    engine::ui::Image& Part(RectTransform& bar, const char* name) {
        return engine::ui::CreateElement(bar.Object(), name).Object().AddComponent<engine::ui::Image>();
    }
    // The frame after the activation lets the panel and the bar finish starting and sizing before
    // a test reads them.
    void Open() {
        panel->SetActive(true);
        Frame();
    }
    float WidthOf(const engine::Ref<engine::ui::Image>& image) const {
        return image->Object().GetComponent<RectTransform>()->sizeDelta.x;
    }
    const JoystickNeutralAreaPreview& Bar() const { return *settings->neutralAreaPreview; }

    JoystickSettingsWatcher* watcher = nullptr;
    engine::SceneObject* panel = nullptr;
    JoystickSettings* settings = nullptr;
    RectTransform* barRect = nullptr;
};

// The width is 250 * 1.2 = 300. The middle takes 0.4 of that, 120, and the other 180 is shared as
// 90 on each side.
TEST_F(JoystickSettingsTest, OpenedItShowsTheStoredSettings) {
    Open();
    EXPECT_EQ(settings->defaultWidgetWidth, 250);
    EXPECT_FLOAT_EQ(settings->joystickWidthPreview->sizeDelta.x, 300);
    EXPECT_FLOAT_EQ(settings->joystickWidthScaleFactorSlider->Value(), 1.2f);
    EXPECT_FLOAT_EQ(settings->neutralAreaSlider->Value(), 0.4f);
    EXPECT_FLOAT_EQ(barRect->sizeDelta.x, 300);
    EXPECT_FLOAT_EQ(WidthOf(Bar().neutralAreaPreview), 120);
    EXPECT_FLOAT_EQ(WidthOf(Bar().leftlAreaPreview), 90);
    EXPECT_FLOAT_EQ(WidthOf(Bar().rightAreaPreview), 90);
}

TEST_F(JoystickSettingsTest, TheSlidersEditThePreviewAndOnlyApplyStores) {
    Open();
    settings->joystickWidthScaleFactorSlider->SetValue(1.6f);
    settings->neutralAreaSlider->SetValue(0.3f);
    // 250 * 1.6 = 400: the factor applies to the original width, not to the 300 shown before.
    EXPECT_FLOAT_EQ(settings->joystickWidthPreview->sizeDelta.x, 400);
    EXPECT_FLOAT_EQ(WidthOf(Bar().neutralAreaPreview), 120) << "0.3 of a bar 400 wide";
    // The middle was 120 at opening as well, so it is this side, (400 - 120) / 2 = 140 after 90,
    // that shows the bar was laid out again.
    EXPECT_FLOAT_EQ(WidthOf(Bar().leftlAreaPreview), 140);
    // Both sliders have moved, yet the store and the watcher must still hold the values from the
    // set-up.
    EXPECT_EQ(SettingsPrefs::GetNeutralArea(), 0.4f);
    EXPECT_EQ(watcher->GetJoystickWidthScaleFactor(), 1.2f);

    settings->Apply();
    EXPECT_EQ(SettingsPrefs::GetNeutralArea(), 0.3f);
    EXPECT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), 1.6f);
    EXPECT_EQ(watcher->GetNeutralAreaValue(), 0.3f);
}

TEST_F(JoystickSettingsTest, DefaultsClosedWithoutApplyStoreNothingAndTheNextOpeningShowsTheStored) {
    Open();
    settings->ByDefault();
    // The defaults are a factor of 1 and a share of 0.3, so the preview returns to 250 and the
    // middle becomes 75.
    EXPECT_EQ(settings->joystickWidthScaleFactorSlider->Value(), 1);
    EXPECT_FLOAT_EQ(settings->neutralAreaSlider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(settings->joystickWidthPreview->sizeDelta.x, 250);
    EXPECT_FLOAT_EQ(WidthOf(Bar().neutralAreaPreview), 75);
    // Closing must neither store the defaults nor keep them for later: the next opening reads 1.2
    // and 0.4 again.
    panel->SetActive(false);
    EXPECT_EQ(SettingsPrefs::GetNeutralArea(), 0.4f);
    EXPECT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), 1.2f);

    Open();
    // The factor always needs the unscaled width. Taken from a preview already stretched to 300,
    // it would give 360 at the next opening.
    EXPECT_EQ(settings->defaultWidgetWidth, 250) << "taken once, at the first opening";
    EXPECT_FLOAT_EQ(settings->joystickWidthPreview->sizeDelta.x, 300);
    EXPECT_FLOAT_EQ(WidthOf(Bar().neutralAreaPreview), 120);
}

}  // namespace
