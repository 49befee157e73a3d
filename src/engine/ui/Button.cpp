/*
 * Pointer clicks and submits both emit one click event, unless the button is unavailable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::OnSubmit() { Press(); }

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) _onClick->OnNext(rx::Unit{});
}

}  // namespace engine::ui
