/*
 * Start notes the handle's place, subscribes to the toggle on the same object and then draws the
 * present state through the method that later changes also use.
 */
#include "game/ui/widgets/SwitchBetween.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/widgets/SoundedUIElement.h"

namespace ui::widgets {

void SwitchBetween::Start() {
    _toggle = Object().GetComponent<engine::ui::Toggle>();
    // Must come before the first draw: an off switch moves the handle at once, and its mirrored
    // place would be recorded instead.
    if (auto* rect = handle.Get()) _handlePos = rect->anchoredPosition;
    auto* toggle = _toggle.Get();
    if (!toggle) return;
    toggle->ObserveValueChanged().Subscribe([this](bool value) { OnSwitchChanged(value, false); })
        .AddTo(*_toggleDisposable);
    OnSwitchChanged(toggle->IsOn(), true);
}

void SwitchBetween::OnSwitchChanged(bool newValue, bool isSilent) {
    if (auto* left = leftText.Get()) left->color.a = newValue ? DimmedAlpha : 1;
    if (auto* right = rightText.Get()) right->color.a = newValue ? 1 : DimmedAlpha;
    // Each place is derived from the stored one, so repeated calls with one value change nothing:
    // (40, 0) is on and (-40, 0) off.
    if (auto* rect = handle.Get()) rect->anchoredPosition = newValue ? _handlePos : -_handlePos;
    if (!isSilent) SoundedUIElement::PlaySound(onClick);
}

void SwitchBetween::OnDestroyed() { _toggleDisposable->Dispose(); }

}  // namespace ui::widgets
