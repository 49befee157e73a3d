/*
 * Flips an on/off value on click or submit while active and interactable, and tells observers when
 * it changes.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    _onValueChanged->OnNext(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) { Flip(); }

void Toggle::OnSubmit() { Flip(); }

void Toggle::Flip() {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine::ui
