#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace engine::ui {

class RectTransform;

// A value between two ends set by dragging along the control (or with the
// left and right keys while it has the focus). It stretches its fill from the
// left edge to the value and puts its handle there.
class Slider : public Cloneable<Slider, Selectable> {
public:
    // A track that shrank under the finger would move the value away from it.
    Slider() { highlightedScale = pressedScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Share of the range one key press moves.
    float keyStep = 0.1f;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a share of the range, 0 to 1.
    float NormalizedValue() const;
    rx::Observable<float> ObserveValueChanged() { return _onValueChanged->AsObservable(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrag() const override { return true; }
    bool OnMove(Vec2 direction) override;

protected:
    void LateUpdate() override;

private:
    float Clamped(float value) const;
    void SetFromScreen(Vec2 position);

    float _value = 0;
    Fresh<rx::EventStream<float>> _onValueChanged;
};

}  // namespace engine::ui
