#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rx/SubscriptionBag.h"

namespace control::joystick {

class JoystickSettings;

// A bar as wide as the joystick in the settings panel's preview, in three parts:
// the neutral zone in the middle at its true share of the width, and the two
// sides that step.
class JoystickNeutralAreaPreview : public engine::Cloneable<JoystickNeutralAreaPreview> {
public:
    engine::Ref<engine::ui::Image> neutralAreaPreview;
    engine::Ref<engine::ui::Image> leftlAreaPreview;
    engine::Ref<engine::ui::Image> rightAreaPreview;
    engine::Ref<JoystickSettings> joystickSettings;

    void RedrawPreview(float neutralAreaValue);

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroyed() override { _subscriptions->Dispose(); }

private:
    engine::Ref<engine::ui::RectTransform> _rect;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace control::joystick
