/*
 * Follows two values of the settings panel, the joystick's width and the neutral share, and lays
 * out three bars from them. A change of either ends in RedrawPreview, which measures this
 * element's own width.
 */
#include "game/control/joystick/JoystickNeutralAreaPreview.h"

#include "engine/SceneObject.h"
#include "game/control/joystick/JoystickSettings.h"

namespace control::joystick {

namespace {

void SetWidth(engine::ui::Image* image, float width) {
    if (!image) return;
    if (auto* rect = image->Object().GetComponent<engine::ui::RectTransform>()) rect->sizeDelta.x = width;
}

}  // namespace

void JoystickNeutralAreaPreview::OnCreate() { _rect = Object().GetComponent<engine::ui::RectTransform>(); }

void JoystickNeutralAreaPreview::Start() {
    if (!joystickSettings) return;
    joystickSettings->joystickWidth->Subscribe([this](float width) {
        // Set before the redraw, which takes the bar's width from here.
        if (_rect) _rect->sizeDelta.x = width;
        if (joystickSettings) RedrawPreview(joystickSettings->neutralAreaPercent->Value());
    }).AddTo(*_subscriptions);
    joystickSettings->neutralAreaPercent->Subscribe([this](float value) { RedrawPreview(value); }).AddTo(*_subscriptions);
}

void JoystickNeutralAreaPreview::RedrawPreview(float neutralAreaValue) {
    if (!_rect) return;
    float width = _rect->sizeDelta.x;
    // A width of 200 at 0.3 gives 60 in the middle and 70 on each side, so the parts fill the bar.
    float middle = width * neutralAreaValue;
    SetWidth(neutralAreaPreview.Get(), middle);
    SetWidth(leftlAreaPreview.Get(), (width - middle) * 0.5f);
    SetWidth(rightAreaPreview.Get(), (width - middle) * 0.5f);
}

}  // namespace control::joystick
