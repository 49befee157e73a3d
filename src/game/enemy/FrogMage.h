#pragma once

#include <memory>

#include "engine/Ref.h"
#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"
#include "game/attacks/bullets/fromToBullet/CurvedFromToBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"

namespace enemy {

// The frog mage: flasks lobbed at the player's cell and slime that drops onto it
// and hops once before it settles.
// - From full health: a flask every second.
// - Below 80 %: a flask and a slime ball in turn, a second apart.
// - Below 30 %: a double spiral of flasks at two opposite points of the ring,
//   turning 10 degrees a tenth of a second; the player slips through it twice a turn.
// Its program ticks every frame.
class FrogMage : public engine::Cloneable<FrogMage, basis::PhasedEnemyBase> {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;

    engine::Ref<attacks::bullets::fromToBullet::CurvedFromToBullet> simpleBullet;
    engine::Ref<attacks::bullets::fallingBullet::bouncing::BouncingBullet> fallingBullet;

    Item GetFirstAttack();
    Item GetSecondAttack();
    // Its way round is drawn when it is built, for the whole fight.
    Item GetThirdAttack();
    // One flask at the player's cell.
    Item GetAngleAttack();
    // One flask at the point of the outer ring at that angle, not snapped to a cell.
    Item GetAngleAttack(float angle);
    // One slime ball onto the player's cell.
    Item GetPositionAttack();

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void Update() override { TickCurrAttack(); }

private:
    // The spiral's angle; it grows or shrinks by 10 a lap and is never brought back into 0-359.
    int _lastAngle = 0;
};

}  // namespace enemy
