#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/enemy/TutorialMage.h"
#include "rx/Observable.h"
#include "rx/ObservableValue.h"
#include "rx/SubscriptionBag.h"

namespace tutorial {

// The shots of the tutorial mage that the player let fly past.
class PlayerDodgeCounter : public engine::Cloneable<PlayerDodgeCounter> {
public:
    // The count the scene starts from.
    int startCount = 0;
    // The mage whose dodged shots count.
    engine::Ref<enemy::TutorialMage> mage;

    // A shot ended its flight untouched.
    void Increment() { _countsSubject->SetAndForceNotify(Count() + 1); }
    int Count() const { return _countsSubject->Value(); }
    // The count at once, then every increment.
    rx::Observable<int> ObserveCount() const { return _countsSubject->AsObservable(); }

protected:
    void OnCreate() override { _countsSubject->Set(startCount); }
    void Start() override {
        if (auto* shooter = mage.Get())
            shooter->ObserveShotDodged().Subscribe([this](rx::Unit) { Increment(); }).AddTo(*_subscriptions);
    }
    void OnDestroyed() override { _subscriptions->Dispose(); }

private:
    engine::Fresh<rx::ObservableValue<int>> _countsSubject;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace tutorial
