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
    return Lazy([this] {
        engine::Ref<tutorial::PlayerDodgeCounter> counter = playerDodgeCounter;
        return ShotAt(simpleBullet, PlayerCell(), {.onLand = [counter] {
                                                       if (auto* dodges = counter.Get()) dodges->Increment();
                                                   }});
    });
}

void TutorialMage::AddAttacks(basis::AttacksHolder& attacksHolder) { attacksHolder.AddAttack(1, GetFirstAttack()); }

void TutorialMage::FixedUpdate() {
    // Its lock only decides whether contacts hurt it; `canShoot` alone holds its attacks.
    if (!canShoot) TickCurrAttackUnlocked();
}

}  // namespace enemy
