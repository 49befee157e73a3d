#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "rx/SubscriptionBag.h"

namespace battle {

// The player's reduced flashing in a battle's bullets: with the option on as a battle
// starts, every storm cloud made from then on blinks its lightning no quicker than
// three turns from brighter to darker a second.
class CalmFlashes : public engine::Cloneable<CalmFlashes> {
protected:
    void Start() override;
    void OnDestroyed() override { _subscriptions->Dispose(); }

private:
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace battle
