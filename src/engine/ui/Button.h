#pragma once

#include "engine/Fresh.h"
#include "engine/ui/Selectable.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace engine::ui {

// A control that says when it is clicked (a finger lifted over it, the mouse,
// or Enter while it has the focus), while it is interactable.
class Button : public Cloneable<Button, Selectable> {
public:
    rx::Observable<rx::Unit> ObserveClick() { return _onClick->AsObservable(); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    void Press();

    Fresh<rx::EventStream<rx::Unit>> _onClick;
};

}  // namespace engine::ui
