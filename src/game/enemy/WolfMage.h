#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/EnemyBase.h"
#include "rx/SubscriptionBag.h"

namespace enemy {

// The first boss: single shots at the player's cell, one a second, and one every
// 0.7 s once it is down to half health. Its program ticks every physics step.
class WolfMage : public engine::Cloneable<WolfMage, basis::EnemyBase> {
public:
    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> simpleBullet;

    // A shot from the centre at the player's cell every `timeOffset` seconds.
    std::shared_ptr<attacks::sequence::ISequenceItem> GetShootAttackWithOffset(float timeOffset);
    std::shared_ptr<attacks::sequence::ISequenceItem> GetFirstAttack();
    std::shared_ptr<attacks::sequence::ISequenceItem> GetSecondAttack();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroyed() override;

private:
    engine::Fresh<std::unique_ptr<basis::AttacksHolder>> _attacksHolder;
    engine::Fresh<basis::AttacksHolder::Program> _currAttack;
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
};

}  // namespace enemy
