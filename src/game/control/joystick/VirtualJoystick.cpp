/*
 * Places the joystick under a touch and, while that finger is in the input's touch list, moves the
 * handle and reports the offset each frame. The finger id set by Activate and cleared by
 * Deactivate tells Update which touch to follow. Sizes come from the width measured in Start times
 * the width factor, and each new factor recomputes the handle's reach and the neutral zone.
 */
#include "game/control/joystick/VirtualJoystick.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/control/joystick/JoystickSettingsWatcher.h"

namespace control::joystick {

void VirtualJoystick::Start() {
    _rect = Object().GetComponent<engine::ui::RectTransform>();
    if (handle) _handleRect = handle->Object().GetComponent<engine::ui::RectTransform>();
    if (!_rect) return;
    _defaultWidth = _rect->sizeDelta.x;
    // An Activate that came before Start stays visible; otherwise the pictures are hidden until a
    // touch.
    Show(IsShown());
    if (auto* settings = JoystickSettingsWatcher::Instance())
        settings->ObserveJoystickWidthScaleFactor()
            .Subscribe([this](float factor) { ApplyWidth(factor); })
            .AddTo(*_subscriptions);
    else
        ApplyWidth(1);
}

void VirtualJoystick::ApplyWidth(float scaleFactor) {
    _rect->sizeDelta.x = _defaultWidth * scaleFactor;
    float handleWidth = _handleRect ? _handleRect->sizeDelta.x : 0;
    // A joystick 200 wide with a handle of 80 lets it travel 60 each way, its edge then touching
    // the rim.
    _maxHandleDistance = (_rect->sizeDelta.x - handleWidth) * 0.5f;
    SetNeutralArea(_neutralArea);
}

void VirtualJoystick::SetNeutralArea(float value) {
    // Kept even when nothing can be drawn yet, so that ApplyWidth can draw it later.
    _neutralArea = value;
    if (!neutralZone || !_rect) return;
    // A share of the half-width is the same share of the whole: 0.3 of 200 is 60, or 30 to each
    // side.
    if (auto* zone = neutralZone->Object().GetComponent<engine::ui::RectTransform>())
        zone->sizeDelta.x = _rect->sizeDelta.x * value;
}

void VirtualJoystick::Activate(engine::Vec2 position, int fingerId) {
    _currFingerId = fingerId;
    _centreOnScreen = position;
    if (_rect) {
        // Placed from the parent's bottom-left corner, so the centre lands on the point.
        auto* parent = Object().Parent() ? Object().Parent()->GetComponent<engine::ui::RectTransform>() : nullptr;
        engine::Vec2 local = parent ? parent->ToScreen().Inverse(position) - parent->LocalRect().min : position;
        _rect->anchorMin = _rect->anchorMax = {0, 0};
        _rect->pivot = {0.5f, 0.5f};
        _rect->anchoredPosition = local;
    }
    PlaceHandle(0);
    Show(true);
}

void VirtualJoystick::Deactivate() {
    Show(false);
    _currFingerId = -1;
}

void VirtualJoystick::Show(bool shown) {
    for (auto* image : {handle.Get(), background.Get(), neutralZone.Get()})
        if (image) image->SetEnabled(shown);
}

void VirtualJoystick::PlaceHandle(float x) {
    if (_handleRect) _handleRect->anchoredPosition = {x, 0};
}

void VirtualJoystick::Update() {
    if (!_rect) return;
    for (const engine::Touch& touch : GetWorld().GetInput().Touches()) {
        if (_currFingerId < 0 || touch.fingerId != _currFingerId) continue;
        // Canvas units from the centre: the point it was shown at, whatever the layout has caught up with.
        engine::Vec2 scale = _rect->ToScreen().scale;
        engine::Vec2 local = touch.position - _centreOnScreen;
        float x = local.x / scale.x;
        float y = local.y / scale.y;
        float length = std::sqrt(x * x + y * y);
        // The height counts towards the limit too: with a reach of 50, a finger at (60, 80) is 100
        // away and the handle stands at 30.
        PlaceHandle(length > _maxHandleDistance ? _maxHandleDistance * x / length : x);
        if (_listener) _listener(x / (_rect->sizeDelta.x * 0.5f));
        return;
    }
    // With no holding finger in the list, the handle rests in the centre and the listener is not
    // called.
    PlaceHandle(0);
}

void VirtualJoystick::OnDestroyed() {
    _listener = nullptr;
    _subscriptions->Dispose();
}

}  // namespace control::joystick
