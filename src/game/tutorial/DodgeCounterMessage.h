#pragma once

#include "engine/Ref.h"
#include "game/tutorial/CounterMessage.h"
#include "game/tutorial/PlayerDodgeCounter.h"

namespace tutorial {

// Counts down the mage's shots still to dodge.
class DodgeCounterMessage : public engine::Cloneable<DodgeCounterMessage, CounterMessage> {
public:
    engine::Ref<PlayerDodgeCounter> playerDodgeCounter;

protected:
    rx::Observable<int> ObserveCount() const override {
        if (auto* counter = playerDodgeCounter.Get()) return counter->ObserveCount();
        return NoCount();
    }
};

}  // namespace tutorial
