/*
 * Follows the toggle on the same object and keeps two pictures in opposite states, using one
 * method for the first draw and for later changes.
 */
#include "game/ui/widgets/VolumeCheckbox.h"

#include "engine/ui/Toggle.h"
#include "game/ui/widgets/SoundedUIElement.h"

namespace ui::widgets {

void VolumeCheckbox::Start() {
    _toggle = Object().GetComponent<engine::ui::Toggle>();
    auto* toggle = _toggle.Get();
    if (!toggle) return;
    toggle->ObserveValueChanged().Subscribe([this](bool value) { OnSwitchChanged(value, false); })
        .AddTo(*_toggleDisposable);
    // Draws the state the toggle already has, so the pictures agree with it before any change is
    // reported.
    OnSwitchChanged(toggle->IsOn(), true);
}

void VolumeCheckbox::OnSwitchChanged(bool newValue, bool isSilent) {
    if (auto* on = selected.Get()) on->SetActive(newValue);
    if (auto* off = unselected.Get()) off->SetActive(!newValue);
    if (!isSilent) SoundedUIElement::PlaySound(onClick);
}

// Ends the subscription, whose callback uses `this`.
void VolumeCheckbox::OnDestroyed() { _toggleDisposable->Dispose(); }

}  // namespace ui::widgets
