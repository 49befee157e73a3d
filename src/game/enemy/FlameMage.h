#pragma once

#include <memory>

#include "engine/Ref.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"

namespace enemy {

// The flame mage: shots at the player's cell and columns of flames that run onto
// it from four cells away, each flame warned a second before it burns.
// - From full health: a shot every second.
// - Below 88 %: three shots, a column from one side, three shots, a column from
//   the other side, over again; one step out of the column's way dodges it.
// - Below 35 %: the arena is cleared and long flames go round the whole ring, one
//   cell every half second, for the rest of the fight: the player runs ahead of them.
// Its program ticks every frame.
class FlameMage : public engine::Cloneable<FlameMage, basis::PhasedEnemyBase> {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;
    using Items = attacks::sequence::AttackSequence::Items;

    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> simpleBullet;
    engine::Ref<attacks::bullets::staticBullet::fire::FireBullet> flame;
    engine::Ref<attacks::bullets::staticBullet::fire::FireBullet> longFlame;

    Item GetFirstAttack();
    Item GetSecondAttack();
    Item GetThirdAttack();
    // One shot at the player's cell.
    Item GetSimpleAttack(float speed);
    // Three shots a second apart.
    Items GetSimpleAttackSequence();
    // A column of flames, then a second's pause.
    Items GetColumnAttack(bool isClockwise);
    // Five flames 0.05 s apart from four cells away onto the player's cell.
    Item GetColumnSequenceAttack(engine::Ref<attacks::bullets::staticBullet::fire::FireBullet> bulletTemplate,
                                 bool isClockwise);
    // A flame every half second on all twelve outer cells round and round, from three cells
    // behind the player where it stands now.
    Item GetForeverColumnCircleAttack(engine::Ref<attacks::bullets::staticBullet::fire::FireBullet> bulletTemplate,
                                      bool isClockwise);
    // Ends by force every flame and shot of the earlier phases.
    void ClearField();

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void Update() override { TickCurrAttack(); }
};

}  // namespace enemy
