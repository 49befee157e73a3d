/*
 * Holds a pressed flag that Update turns into one call of the action per frame, while Show redraws
 * the icon's colour and the element's scale from the same flag.
 */
#include "game/control/controllers/TapButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace control::controllers {

void TapButton::Start() {
    _icon = Object().GetComponent<engine::ui::Image>();
    // A press that came before the icon was found gets its colour here.
    Show();
}

void TapButton::Update() {
    if (_isPressed && _onClick) _onClick();
}

void TapButton::OnPressed() {
    _isPressed = true;
    Show();
}

void TapButton::OnUnpressed() {
    _isPressed = false;
    Show();
}

void TapButton::Show() {
    if (_icon) _icon->color = _isPressed ? tintColor : _defaultColor;
    if (auto* rect = Object().GetComponent<engine::ui::RectTransform>()) rect->reactionScale = _isPressed ? pressedScale : 1;
}

}  // namespace control::controllers
