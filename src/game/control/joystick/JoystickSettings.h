#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "rx/ObservableValue.h"
#include "rx/SubscriptionBag.h"

namespace control::joystick {

class JoystickNeutralAreaPreview;

// The joystick settings panel: two sliders edit a live preview of the joystick's
// width and of its neutral zone; only Apply stores them (and a running battle
// takes them at once). Opened, it shows what is stored.
class JoystickSettings : public engine::Cloneable<JoystickSettings> {
public:
    engine::Ref<engine::ui::Slider> joystickWidthScaleFactorSlider;
    engine::Ref<engine::ui::Slider> neutralAreaSlider;
    engine::Ref<JoystickNeutralAreaPreview> neutralAreaPreview;
    // Shows the joystick's width.
    engine::Ref<engine::ui::RectTransform> joystickWidthPreview;
    // The preview's width at factor 1, taken from the preview when the panel first opens.
    float defaultWidgetWidth = 0;

    // The preview's width in interface units, and the neutral zone being edited.
    engine::Fresh<rx::ObservableValue<float>> joystickWidth;
    engine::Fresh<rx::ObservableValue<float>> neutralAreaPercent;

    void Apply();
    // Puts the sliders and the preview back to the defaults; nothing is stored until Apply.
    void ByDefault();
    void UpdateNeutralArea(float value);
    void UpdateJoystickWidth(float value);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroyed() override { _subscriptions->Dispose(); }

private:
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace control::joystick
