#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "rx/Observable.h"
#include "rx/ObservableValue.h"

namespace tutorial {

// The shots of the tutorial mage that the player let fly past.
class PlayerDodgeCounter : public engine::Cloneable<PlayerDodgeCounter> {
public:
    // The count the scene starts from.
    int startCount = 0;

    // A shot ended its flight untouched.
    void Increment() { _countsSubject->SetAndForceNotify(Count() + 1); }
    int Count() const { return _countsSubject->Value(); }
    // The count at once, then every increment.
    rx::Observable<int> ObserveCount() const { return _countsSubject->AsObservable(); }

protected:
    void OnCreate() override { _countsSubject->Set(startCount); }

private:
    engine::Fresh<rx::ObservableValue<int>> _countsSubject;
};

}  // namespace tutorial
