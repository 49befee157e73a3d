/*
 * Picks one of four looks for a control and eases its tint and size toward it. The pointer
 * handlers here change only the press count, and LateUpdate works the state out afresh from that
 * count, the canvas groups above and the event system. It then writes the result to the target
 * graphic, the rectangle's reaction scale and the focus frame.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Share of the way to the new look covered per second; about 0.08 s to settle.
constexpr float LookSpeed = 40;

}  // namespace

// Walks up through the parents, so one enabled group with `interactable` off disables the controls
// below it; a group component that is itself disabled is passed over.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    return true;
}

// The order of the tests is the priority: disabled hides a press, and a press hides hover or
// focus.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressCount > 0) return State::Pressed;
    const EventSystem& events = GetWorld().Service<EventSystem>();
    if (events.IsHovered(*this) || (events.ShowsFocus() && events.Selected() == this)) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) ++_pressCount;
}

// Held at zero, since the release of a press made while not interactable was never counted.
void Selectable::OnPointerUp(const PointerEvent&) { _pressCount = std::max(0, _pressCount - 1); }

// Drops presses still held, so the control does not come back looking pressed.
void Selectable::OnDisable() { _pressCount = 0; }

void Selectable::LateUpdate() {
    State state = CurrentState();
    Color tint = normalColor;
    float scale = 1;
    switch (state) {
        case State::Normal: break;
        case State::Highlighted: tint = highlightedColor; scale = highlightedScale; break;
        case State::Pressed: tint = pressedColor; scale = pressedScale; break;
        case State::Disabled: tint = disabledColor; break;
    }
    // The first look is shown at once: a control that comes up disabled never flashes enabled.
    float step = _lookShown ? 1 - std::exp(-LookSpeed * GetWorld().GetClock().UnscaledDeltaTime()) : 1;
    _lookShown = true;
    // The exponential step covers the same share per second at any frame rate: about 0.49 of the
    // way in a 1/60 s frame.
    _shownTint = Color::Lerp(_shownTint, tint, step);
    _shownScale += (scale - _shownScale) * step;

    if (Graphic* graphic = targetGraphic.Get()) {
        graphic->SetTint(_shownTint);
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            // Read once, before the first swap below; later the image may be holding the pressed
            // or disabled sprite.
            if (!_restSpriteKnown) {
                _restSprite = image->sprite;
                _restSpriteKnown = true;
            }
            const Sprite& special = state == State::Pressed ? pressedSprite
                                    : state == State::Disabled ? disabledSprite
                                                               : _restSprite;
            image->sprite = special.IsEmpty() ? _restSprite : special;
        }
    }
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->reactionScale = _shownScale;
    const EventSystem& events = GetWorld().Service<EventSystem>();
    if (SceneObject* frame = focusFrame.Get()) frame->SetActive(events.ShowsFocus() && events.Selected() == this);
}

}  // namespace engine::ui
