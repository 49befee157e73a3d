/*
 * Moves values between the stored settings, the two sliders and the preview. Opening the panel
 * loads from the watcher, a slider's move goes into the observable values that the preview listens
 * to, and Apply writes the sliders' positions back to the watcher. The width slider holds a factor
 * while joystickWidth holds interface units, with defaultWidgetWidth as the link between them.
 */
#include "game/control/joystick/JoystickSettings.h"

#include "game/control/joystick/JoystickSettingsWatcher.h"
#include "game/preferences/SettingsPrefs.h"

namespace control::joystick {

void JoystickSettings::OnEnable() {
    // Zero means not measured yet. It is taken before the preview is scaled, since a later reading
    // would already include the stored factor.
    if (defaultWidgetWidth == 0 && joystickWidthPreview) defaultWidgetWidth = joystickWidthPreview->sizeDelta.x;
    auto* watcher = JoystickSettingsWatcher::Instance();
    if (!watcher) return;
    float neutral = watcher->GetNeutralAreaValue();
    float factor = watcher->GetJoystickWidthScaleFactor();
    neutralAreaPercent->SetAndForceNotify(neutral);
    joystickWidth->SetAndForceNotify(factor * defaultWidgetWidth);
    // Set quietly, as the values were sent out just above and a notification would send them
    // again.
    if (joystickWidthScaleFactorSlider) joystickWidthScaleFactorSlider->SetValueWithoutNotify(factor);
    if (neutralAreaSlider) neutralAreaSlider->SetValueWithoutNotify(neutral);
}

void JoystickSettings::Start() {
    joystickWidth->Subscribe([this](float width) {
        if (joystickWidthPreview) joystickWidthPreview->sizeDelta.x = width;
    }).AddTo(*_subscriptions);
    if (joystickWidthScaleFactorSlider)
        joystickWidthScaleFactorSlider->ObserveValueChanged()
            .Subscribe([this](float value) { UpdateJoystickWidth(value); })
            .AddTo(*_subscriptions);
    if (neutralAreaSlider)
        neutralAreaSlider->ObserveValueChanged()
            .Subscribe([this](float value) { UpdateNeutralArea(value); })
            .AddTo(*_subscriptions);
}

// A default width of 300 with the slider at 1.2 gives 360.
void JoystickSettings::UpdateJoystickWidth(float value) { joystickWidth->SetAndForceNotify(defaultWidgetWidth * value); }

void JoystickSettings::UpdateNeutralArea(float value) { neutralAreaPercent->SetAndForceNotify(value); }

void JoystickSettings::Apply() {
    auto* watcher = JoystickSettingsWatcher::Instance();
    if (!watcher || !neutralAreaSlider || !joystickWidthScaleFactorSlider) return;
    // Stored from the sliders, not from the previewed values, which is why ByDefault moves the
    // sliders as well.
    watcher->SetNeutralAreaValue(neutralAreaSlider->Value());
    watcher->SetJoystickWidthScaleFactor(joystickWidthScaleFactorSlider->Value());
}

void JoystickSettings::ByDefault() {
    if (joystickWidthScaleFactorSlider)
        joystickWidthScaleFactorSlider->SetValueWithoutNotify(preferences::SettingsPrefs::DefaultJoystickWidthScaleFactor);
    if (neutralAreaSlider) neutralAreaSlider->SetValueWithoutNotify(preferences::SettingsPrefs::DefaultNeutralArea);
    joystickWidth->SetAndForceNotify(defaultWidgetWidth);
    neutralAreaPercent->SetAndForceNotify(preferences::SettingsPrefs::DefaultNeutralArea);
}

}  // namespace control::joystick
