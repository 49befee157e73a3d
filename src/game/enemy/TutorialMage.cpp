#include "game/enemy/TutorialMage.h"

#include "game/attacks/sequence/Script.h"
#include "game/tutorial/PlayerDodgeCounter.h"

namespace enemy {

using namespace attacks::sequence::script;

namespace {

constexpr float ShotIntervalInSec = 2;

}  // namespace

std::shared_ptr<attacks::sequence::ISequenceItem> TutorialMage::GetFirstAttack() {
    return Repeat({Wait(ShotIntervalInSec), GetSimpleAttack()});
}

std::shared_ptr<attacks::sequence::ISequenceItem> TutorialMage::GetSimpleAttack() {
    return Lazy([this]() -> Item {
        if (!simpleBullet) return nullptr;
        engine::Ref<tutorial::PlayerDodgeCounter> counter = playerDodgeCounter;
        return attacks::bullets::AttackMaker::FromToAttackSequence(*simpleBullet, PlayerCell(), [counter] {
            if (auto* dodges = counter.Get()) dodges->Increment();
        });
    });
}

void TutorialMage::AddAttacks(basis::AttacksHolder& attacksHolder) { attacksHolder.AddAttack(1, GetFirstAttack()); }

void TutorialMage::FixedUpdate() {
    // Its lock only decides whether contacts hurt it; `canShoot` alone holds its attacks.
    if (!canShoot) TickCurrAttackUnlocked();
}

}  // namespace enemy
