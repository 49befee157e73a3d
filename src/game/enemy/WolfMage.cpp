#include "game/enemy/WolfMage.h"

#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/impl/LazyAttackSequenceItem.h"
#include "game/attacks/sequence/impl/Wait.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using attacks::bullets::AttackMaker;
using attacks::sequence::AttackSequence;
using attacks::sequence::ISequenceItem;
using attacks::sequence::impl::LazyAttackSequenceItem;
using attacks::sequence::impl::Wait;
using basis::AttacksHolder;

std::shared_ptr<ISequenceItem> WolfMage::GetShootAttackWithOffset(float timeOffset) {
    return std::make_shared<AttackSequence>(
        AttackSequence::Items{
            std::make_shared<Wait>(timeOffset, true),
            // Aimed when it fires, at the cell the player stands on then.
            std::make_shared<LazyAttackSequenceItem>([this] {
                return AttackMaker::FromToAttackSequence(*simpleBullet, ::common::FieldPositionHelper::FindPlayerPos(0),
                                                         1, nullptr, nullptr);
            }),
        },
        true);
}

std::shared_ptr<ISequenceItem> WolfMage::GetFirstAttack() { return GetShootAttackWithOffset(1); }

std::shared_ptr<ISequenceItem> WolfMage::GetSecondAttack() { return GetShootAttackWithOffset(0.7f); }

void WolfMage::AddAttacks(AttacksHolder& attacksHolder) {
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.5f, GetSecondAttack());
}

}  // namespace enemy
