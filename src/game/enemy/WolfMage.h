#pragma once

#include <memory>

#include "engine/Ref.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"

namespace enemy {

// The first boss: single shots at the player's cell, one a second, and one every
// 0.7 s once it is down to half health. Its program ticks every physics step.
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
