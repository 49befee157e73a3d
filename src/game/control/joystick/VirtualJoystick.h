#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rx/SubscriptionBag.h"

namespace control::joystick {

// A joystick shown under the finger that holds it. Its handle follows the finger
// along the horizontal axis only, at most to the joystick's rim, and every frame
// the finger is down the listener hears the finger's horizontal offset from the
// centre in half-widths (0 at the centre, ±1 at the rim, beyond it outside). Its
// width follows the stored width factor. Lives on an element of a full-screen overlay.
class VirtualJoystick : public engine::Cloneable<VirtualJoystick> {
public:
    engine::Ref<engine::ui::Image> handle;
    engine::Ref<engine::ui::Image> background;
    // The neutral zone, drawn across the joystick while it is held; may be left out.
    engine::Ref<engine::ui::Image> neutralZone;

    void SetXPositionListener(std::function<void(float)> listener) { _listener = std::move(listener); }
    // Shows the joystick centred on a screen point, held by that finger.
    void Activate(engine::Vec2 position, int fingerId);
    void Deactivate();
    // The neutral zone's half-width as a fraction of half the joystick's width.
    void SetNeutralArea(float value);

    bool IsShown() const { return _currFingerId >= 0; }
    float MaxHandleDistance() const { return _maxHandleDistance; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void ApplyWidth(float scaleFactor);
    void Show(bool shown);
    void PlaceHandle(float x);

    engine::Ref<engine::ui::RectTransform> _rect;
    engine::Ref<engine::ui::RectTransform> _handleRect;
    float _defaultWidth = 0;
    float _maxHandleDistance = 0;
    float _neutralArea = 0;
    std::function<void(float)> _listener;
    int _currFingerId = -1;
    engine::Vec2 _centreOnScreen;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace control::joystick
