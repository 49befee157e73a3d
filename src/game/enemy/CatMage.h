#pragma once

#include <memory>

#include "engine/Ref.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"

namespace enemy {

// The cat mage: single shots at the player's cell and volleys of three crystal
// spikes over the player's cell and both its neighbours, so a volley asks for two
// steps.
// - From full health: two shots a second apart, then a volley 1.5 s later, over again.
// - Below 40 %: nothing but volleys, one every 0.7 s.
// Its program ticks every physics step.
class CatMage : public engine::Cloneable<CatMage, basis::PhasedEnemyBase> {
public:
    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> simpleBullet;
    engine::Ref<attacks::bullets::fromToBullet::ScalingFromToBullet> spikeBullet;

    std::shared_ptr<attacks::sequence::ISequenceItem> GetFirstAttack();
    std::shared_ptr<attacks::sequence::ISequenceItem> GetSecondAttack();
    // One shot at the player's cell.
    std::shared_ptr<attacks::sequence::ISequenceItem> GetSimpleAttack();
    // Three spikes leaving the centre together: one cell clockwise of the player, the player's cell, one counter-clockwise.
    std::shared_ptr<attacks::sequence::ISequenceItem> GetSpikeAttack();

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void FixedUpdate() override { TickCurrAttack(); }
};

}  // namespace enemy
