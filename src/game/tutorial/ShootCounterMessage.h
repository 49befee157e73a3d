#pragma once

#include "engine/Ref.h"
#include "game/tutorial/CounterMessage.h"
#include "game/tutorial/PlayerShooterCounter.h"

namespace tutorial {

// Counts down the shots still to fire from the marked cell.
class ShootCounterMessage : public engine::Cloneable<ShootCounterMessage, CounterMessage> {
public:
    engine::Ref<PlayerShooterCounter> playerShooterCounter;

protected:
    rx::Observable<int> ObserveCount() const override {
        if (auto* counter = playerShooterCounter.Get()) return counter->ObserveCount();
        return NoCount();
    }
};

}  // namespace tutorial
