#include "game/enemy/CatMage.h"

#include "game/attacks/PatternMaker.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/impl/LazyAttackSequenceItem.h"
#include "game/attacks/sequence/impl/Wait.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using attacks::PatternMaker;
using attacks::bullets::AttackMaker;
using attacks::sequence::AttackSequence;
using attacks::sequence::ISequenceItem;
using attacks::sequence::impl::LazyAttackSequenceItem;
using attacks::sequence::impl::Wait;
using basis::AttacksHolder;

std::shared_ptr<ISequenceItem> CatMage::GetFirstAttack() {
    return std::make_shared<AttackSequence>(
        AttackSequence::Items{
            std::make_shared<Wait>(1, true),
            GetSimpleAttack(),
            std::make_shared<Wait>(1, true),
            GetSimpleAttack(),
            std::make_shared<Wait>(1.5f, true),
            GetSpikeAttack(),
        },
        true);
}

std::shared_ptr<ISequenceItem> CatMage::GetSecondAttack() {
    return std::make_shared<AttackSequence>(
        AttackSequence::Items{std::make_shared<Wait>(0.7f, true), GetSpikeAttack()}, true);
}

std::shared_ptr<ISequenceItem> CatMage::GetSimpleAttack() {
    return std::make_shared<LazyAttackSequenceItem>([this] {
        return AttackMaker::FromToAttackSequence(*simpleBullet, ::common::FieldPositionHelper::FindPlayerPos(0), 1,
                                                 nullptr, nullptr);
    });
}

std::shared_ptr<ISequenceItem> CatMage::GetSpikeAttack() {
    return std::make_shared<LazyAttackSequenceItem>([this] {
        return AttackMaker::FromToAttackSequence(*spikeBullet, PatternMaker::MakeSequencePattern(1, 3, false), 1, 0);
    });
}

void CatMage::AddAttacks(AttacksHolder& attacksHolder) {
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.4f, GetSecondAttack());
}

}  // namespace enemy
