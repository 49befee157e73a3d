#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "game/data/InputType.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/ObservableValue.h"

namespace control {

// The input type chosen for the whole run. It is read from the preferences when
// the first watcher is created, stored again at every change, and announced to
// the battle scenes, which switch their controllers on and off by it.
class InputTypeWatcher : public engine::Cloneable<InputTypeWatcher> {
public:
    // The first watcher of the run; null before it is created.
    static InputTypeWatcher* Instance();

    // The current type at once, then every set, an unchanged one too.
    rx::Observable<data::InputType> ObserveInputController() const { return _inputControllerType->AsObservable(); }
    data::InputType GetCurrentControllerType() const { return _inputControllerType->Value(); }
    // Stores the type, tells every subscriber (even of an unchanged type), then tells it chosen.
    void SetCurrentControllerType(data::InputType type);
    // Every type set through SetCurrentControllerType, unchanged ones too; not the one read at start.
    static rx::Observable<data::InputType> ObserveControllerTypeChosen() { return _chosen.AsObservable(); }

protected:
    // The first watcher becomes the instance and outlives scene loads; a later
    // one, brought in by its scene being loaded again, removes itself.
    void OnCreate() override;

private:
    engine::Fresh<rx::ObservableValue<data::InputType>> _inputControllerType;
    static inline rx::EventStream<data::InputType> _chosen;
};

}  // namespace control
