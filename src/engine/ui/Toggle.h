#pragma once

#include "engine/Fresh.h"
#include "engine/ui/Selectable.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace engine::ui {

// A control with two states that a click or Enter flips; it tells each change
// of its value, unless set without notifying.
class Toggle : public Cloneable<Toggle, Selectable> {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    // For drawing a stored setting: the value changes and nobody hears of it.
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }
    rx::Observable<bool> ObserveValueChanged() { return _onValueChanged->AsObservable(); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    void Flip();

    bool _isOn = false;
    Fresh<rx::EventStream<bool>> _onValueChanged;
};

}  // namespace engine::ui
