/*
 * Builds the joystick settings card in code and wires it to the component that runs it. Build lays
 * out the ribbon, close button, preview, two sliders and two wide buttons, while the small helpers
 * above it keep labels, sliders and buttons alike. The settings component receives the preview and
 * sliders as references, and clicks on Default and Apply are forwarded to it. The card stays
 * inactive until all of this is joined up; the close button is returned unwired.
 */
#include "content/JoystickSettingsPanel.h"

#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/control/joystick/JoystickNeutralAreaPreview.h"
#include "game/control/joystick/JoystickSettings.h"

namespace content {

namespace {

using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;

using ui::Element;
using ui::Picture;
using ui::Top;
constexpr Vec2 Middle{0.5f, 0.5f};
constexpr engine::Color LabelColor{0.87f, 0.95f, 1, 1};
constexpr engine::Color HintColor{1, 0.88f, 0.5f, 1};

// Labels are given as entry names of this table, not as shown text, so a new label here needs its
// own entry.
constexpr const char* Table = "Controls";

// Adds the text to the object of the given element, so the caller's element decides where the
// label sits and how much room it has.
engine::ui::Text& ControlsLabel(RectTransform& rect, const char* entry, float size, engine::Color color,
                                bool bold = false) {
    auto& label = rect.Object().AddComponent<engine::ui::Text>();
    label.Localised(Table, entry);
    label.fontSize = size;
    label.color = color;
    label.bold = bold;
    label.shadowColor = {0.05f, 0.04f, 0.15f, 0.8f};
    return label;
}

// The label stands at `top` and the track 80 below it: a top of -610 puts the track at -690. Both
// are 720 wide, so the left-aligned label starts level with the track. The slider's value is not
// set here, only its range and parts.
engine::ui::Slider& SettingSlider(engine::SceneObject& card, const char* name, const char* label, float top, float min,
                                  float max) {
    ControlsLabel(Element(card, name, Top, {0, top}, {720, 60}), label, 44, LabelColor).horizontal =
        engine::HorizontalAlign::Left;
    auto& track = Element(card, "Slider", Top, {0, top - 80}, {720, 56});
    Picture(track, "controls_slider_track", true);
    auto& slider = track.Object().AddComponent<engine::ui::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.keyStep = 0.1f;
    // Inside the groove, its right end under the handle.
    auto& fill = engine::ui::CreateElement(track.Object(), "Fill");
    // Negative sizes shrink the fill against the span of its anchors: across the full 720 by 56
    // track it would measure 696 by 32.
    fill.sizeDelta = {-24, -24};
    Picture(fill, "controls_slider_fill");
    slider.fillRect = fill;
    auto& handle = Element(track.Object(), "Handle", Middle, {}, {96, 96});
    slider.targetGraphic = Picture(handle, "joystick_handle");
    slider.handleRect = handle;
    return slider;
}

// `x` shifts the button sideways from the middle of the card's bottom edge. At -190 and 190 the
// centres are 380 apart, so two buttons 350 wide leave a gap of 30.
engine::ui::Button& WideButton(engine::SceneObject& card, const char* name, const char* sprite, const char* label, float x) {
    auto& rect = Element(card, name, {0.5f, 0}, {x, 140}, {350, 126});
    auto& button = rect.Object().AddComponent<engine::ui::Button>();
    button.targetGraphic = Picture(rect, sprite, true);
    ControlsLabel(Element(rect.Object(), "Label", Middle, {0, 4}, {320, 80}), label, 46, engine::Color::White(), true);
    return button;
}

}  // namespace

// The returned Parts holds plain references into the card, so it must not be used once the card is
// destroyed.
JoystickSettingsPanel::Parts JoystickSettingsPanel::Build(engine::SceneObject& parent) {
    auto& card = Element(parent, "JoystickSettings", Middle, {}, {920, 1160});
    // Made whole before it comes alive, wherever it is built: opened, the card reads its parts.
    card.Object().SetActive(false);
    // The card takes every touch on it, so none reaches what lies behind.
    Picture(card, "ui_panel", true);
    auto& ribbon = Element(card.Object(), "Ribbon", Top, {0, 0}, {760, 190});
    Picture(ribbon, "ui_ribbon");
    ControlsLabel(Element(ribbon.Object(), "Title", Middle, {0, 14}, {520, 90}), "joystick_title", 64,
                  engine::Color::White(), true);
    auto& closeRect = Element(card.Object(), "Close", {1, 1}, {-90, -150}, {120, 120});
    auto& close = closeRect.Object().AddComponent<engine::ui::Button>();
    close.targetGraphic = Picture(closeRect, "ui_button_round", true);
    Picture(Element(closeRect.Object(), "Cross", Middle, {}, {120, 120}), "controls_close_cross");

    // The preview: the joystick's track at its size in a battle, with the golden neutral zone.
    auto& preview = Element(card.Object(), "WidthPreview", Top, {0, -330}, {420, 200});
    Picture(preview, "joystick_background");
    auto& bar = Element(preview.Object(), "NeutralAreaPreview", Middle, {}, {420, 128});
    auto& parts = bar.Object().AddComponent<control::joystick::JoystickNeutralAreaPreview>();
    // The side pieces are 147 wide and the middle one 126, which together make up the bar's 420;
    // change one width and the others must follow.
    parts.leftlAreaPreview =
        Picture(engine::ui::CreateElement(bar.Object(), "Left").Place({0, 0.5f}, {}, {147, 128}), "controls_preview_side");
    parts.neutralAreaPreview = Picture(Element(bar.Object(), "Middle", Middle, {}, {126, 200}), "joystick_neutral");
    parts.rightAreaPreview =
        Picture(engine::ui::CreateElement(bar.Object(), "Right").Place({1, 0.5f}, {}, {147, 128}), "controls_preview_side");
    auto& hint =
        ControlsLabel(Element(card.Object(), "Hint", Top, {0, -500}, {820, 100}), "joystick_hint", 38, HintColor);
    hint.wrap = true;

    auto& settings = card.Object().AddComponent<control::joystick::JoystickSettings>();
    settings.joystickWidthPreview = preview;
    settings.neutralAreaPreview = parts;
    // The settings and the preview refer to each other, so this link can only be made once both
    // components exist.
    parts.joystickSettings = settings;
    settings.joystickWidthScaleFactorSlider =
        SettingSlider(card.Object(), "Width", "joystick_width", -610, MinWidthFactor, MaxWidthFactor);
    settings.neutralAreaSlider =
        SettingSlider(card.Object(), "NeutralZone", "joystick_neutral_zone", -800, MinNeutralArea, MaxNeutralArea);

    engine::ui::Button& byDefault = WideButton(card.Object(), "Default", "ui_button_secondary", "default", -190);
    engine::ui::Button& apply = WideButton(card.Object(), "Apply", "ui_button_primary", "apply", 190);
    // The click handlers keep this reference and test it before each call, so a click does nothing
    // if the settings are already gone.
    engine::Ref<control::joystick::JoystickSettings> owner = settings;
    byDefault.ObserveClick().Subscribe([owner](const rx::Unit&) {
        if (owner) owner->ByDefault();
    });
    apply.ObserveClick().Subscribe([owner](const rx::Unit&) {
        if (owner) owner->Apply();
    });
    // Stays after the slider ranges, preview links and click subscriptions, since waking the card
    // earlier would let its components run with some of them unset.
    card.Object().SetActive(true);
    return {card.Object(), settings, close};
}

}  // namespace content
