#pragma once

#include <memory>
#include <vector>

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/FloatingBullet.h"
#include "game/attacks/bullets/fromToBullet/BlockedBombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ShieldFromToBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/data/PositionData.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"
#include "game/enemy/common/RandomAttacks.h"
#include "game/enemy/specific/Cocoon.h"

namespace enemy {

// The spider mage starts in a cocoon that the player's shots cannot pierce.
// - From full health: every 1.5 s a bomb that stops half-way to a cell one or two
//   steps beside the player: stepping into its lane and shooting bursts it, cracks
//   the cocoon and costs the spider a share of its health; a bomb left alone flies
//   on and sets its cell and both neighbours on fire. Three burst bombs are enough.
// - Below 80 %: the cocoon bursts and the spider can be hurt: rings of eleven shots
//   with one gap, then shields at random that rise out of the floor and fly at the
//   player's cell and the cells beside it.
// - Below 35 %: the shields vanish and bubbles rise on the cells closing in on the
//   player from both sides, to be slipped through at the last moment.
// Its program ticks every frame.
class SpiderMage : public engine::Cloneable<SpiderMage, basis::PhasedEnemyBase> {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;

    engine::Ref<attacks::bullets::fromToBullet::ShieldFromToBullet> movingShieldBullet;
    engine::Ref<attacks::bullets::fallingBullet::floatingBullet::FloatingBullet> floatingBullet;
    engine::Ref<attacks::bullets::fromToBullet::BombFromToBullet> bombBullet;
    engine::Ref<attacks::bullets::fromToBullet::BlockedBombFromToBullet> blockedBombBullet;
    engine::Ref<attacks::bullets::staticBullet::fire::FireBullet> bombFireBullet;
    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> spiderBullet;
    engine::Ref<engine::SpriteRenderer> enemySprite;  // transparent on the template; fades in when the cocoon bursts
    engine::Ref<specific::Cocoon> cocoon;

    Item GetFirstAttack();
    Item GetSecondAttack();
    Item GetThirdAttack();

    Item SpawnProtectedBulletAttackSequence();
    void SpawnProtectedBulletPart(const data::PositionData& from, const data::PositionData& to);
    Item GetCircleAttack(bool isFirst);
    Item GetMovingShieldThreePointsAttack();
    Item GetMovingShieldTwoPointsAttack();
    Item GetMovingShieldThreePointsWithDelayAttack();
    Item GetFloatingAttackSequence();
    Item GetSpawnTwoFloatingBulletsCallback(std::vector<data::PositionData> positionData);

    int BombBulletDamage() const { return _bombBulletDamage; }

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void Update() override { TickCurrAttack(); }

private:
    Item Shield(const data::PositionData& cell, float speedScale);

    int _bombBulletDamage = 0;
    engine::Fresh<common::RandomAttacks> _firstAttackRandomAttacks;
};

}  // namespace enemy
