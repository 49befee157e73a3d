/*
 * Turns a pointer position or a sideways arrow into a value within the range. Press, drag and key
 * end in SetValue, which tells observers only of a real change. LateUpdate places the fill and
 * handle from the stored value, so a value set without notifying is drawn too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The ends may be given in reverse, but std::clamp needs the lower one first.
float Slider::Clamped(float value) const {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    value = Clamped(value);
    if (value == _value) return;
    _value = value;
    _onValueChanged->OnNext(value);
}

void Slider::SetValueWithoutNotify(float value) { _value = Clamped(value); }

// Equal ends would divide by zero. A reversed range works: from 10 to 0, the value 7 gives -3 /
// -10 = 0.3.
float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetFromScreen(Vec2 position) {
    auto* rect = Object().GetComponent<RectTransform>();
    if (!rect || !IsInteractable()) return;
    Rect screen = rect->ScreenRect();
    float width = screen.Size().x;
    if (width <= 0) return;
    float share = std::clamp((position.x - screen.min.x) / width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * share);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetFromScreen(event.position);
}

void Slider::OnDrag(const PointerEvent& event) { SetFromScreen(event.position); }

// Sideways arrows count as used even at an end of the range, so the focus stays here.
bool Slider::OnMove(Vec2 direction) {
    if (direction.x == 0 || !IsInteractable()) return false;
    float step = (maxValue - minValue) * keyStep;
    // At least one whole step: a range of 3 gives 0.3, which rounds to 0 and is raised to 1.
    // copysign keeps the direction of a reversed range.
    if (wholeNumbers) step = std::copysign(std::max(1.0f, std::abs(std::round(step))), step);
    SetValue(_value + (direction.x > 0 ? step : -step));
    return true;
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    float share = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {share, 1};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {share, handle->anchorMin.y};
        handle->anchorMax = {share, handle->anchorMax.y};
    }
}

}  // namespace engine::ui
