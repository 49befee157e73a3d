/*
 * Fires at the player's cell at a fixed interval and publishes every shot that lands. The single
 * program waits first, and its Lazy step reads the player's cell anew each lap. The landing
 * callback feeds the stream behind ObserveShotDodged().
 */
#include "game/enemy/TutorialMage.h"

#include "game/attacks/sequence/Script.h"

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
        // The shot may outlive the mage, so its callback holds a Ref and checks it before touching
        // the stream.
        engine::Ref<TutorialMage> self = this;
        return ShotAt(simpleBullet, PlayerCell(), {.onLand = [self] {
                                                       if (auto* mage = self.Get()) mage->_shotDodged->OnNext();
                                                   }});
    });
}

void TutorialMage::AddAttacks(basis::AttacksHolder& attacksHolder) { attacksHolder.AddAttack(1, GetFirstAttack()); }

void TutorialMage::FixedUpdate() {
    // Its lock only decides whether contacts hurt it; `canShoot` alone holds its attacks.
    if (!canShoot) TickCurrAttackUnlocked();
}

}  // namespace enemy
