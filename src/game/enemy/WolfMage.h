#pragma once

#include <memory>

#include "engine/Ref.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"

namespace enemy {

// The wolf mage, the first level: it shoots at the cell the player stands on,
// one shot at a time, and a step aside dodges each.
// - From full health: a shot every second.
// - From half health: a shot every 0.7 s, still time to shoot back between steps.
// Its program ticks every physics step.
class WolfMage : public engine::Cloneable<WolfMage, basis::PhasedEnemyBase> {
public:
    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> simpleBullet;

    // A shot from the centre at the player's cell every `timeOffset` seconds.
    std::shared_ptr<attacks::sequence::ISequenceItem> GetShootAttackWithOffset(float timeOffset);
    std::shared_ptr<attacks::sequence::ISequenceItem> GetFirstAttack();
    std::shared_ptr<attacks::sequence::ISequenceItem> GetSecondAttack();

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void FixedUpdate() override { TickCurrAttack(); }
};

}  // namespace enemy
