#pragma once

#include <memory>

#include "engine/Fresh.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/EnemyBase.h"
#include "rx/SubscriptionBag.h"

namespace enemy::basis {

// The set-up every boss shares: one attack program per health phase, the
// running one switched as the health falls and ticked while the boss is not
// locked. A boss registers its programs and picks its tick.
class PhasedEnemyBase : public EnemyBase {
protected:
    // Makes the holder, has the boss register its programs (the first starts at
    // once), then follows the health into the later phases.
    void Start() override;
    // AddAttack(1, first program), then the lower thresholds in descending order.
    virtual void AddAttacks(AttacksHolder& attacksHolder) = 0;
    // Once per tick of the boss; nothing while locked or before the first program.
    void TickCurrAttack();
    // The same for a boss that holds its attacks by a flag of its own and not by its lock.
    void TickCurrAttackUnlocked();
    void OnDestroyed() override;

private:
    engine::Fresh<std::unique_ptr<AttacksHolder>> _attacksHolder;
    engine::Fresh<AttacksHolder::Program> _currAttack;
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
    bool _quiet = false;  // while the phases before a practised one are passed over
};

}  // namespace enemy::basis
