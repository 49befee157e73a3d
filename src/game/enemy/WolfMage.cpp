/*
 * Builds both phase programs from one repeating wait-then-shoot script that differs only in its
 * delay, then registers them by falling threshold. Threshold 1 goes in first because the first
 * program registered starts at once.
 */
#include "game/enemy/WolfMage.h"

#include "game/attacks/sequence/Script.h"

namespace enemy {

using namespace attacks::sequence::script;
using basis::AttacksHolder;

std::shared_ptr<attacks::sequence::ISequenceItem> WolfMage::GetShootAttackWithOffset(float timeOffset) {
    // The wait precedes the shot, so each phase opens with a pause.
    return Repeat({Wait(timeOffset), ShotAtPlayer(simpleBullet)});
}

std::shared_ptr<attacks::sequence::ISequenceItem> WolfMage::GetFirstAttack() { return GetShootAttackWithOffset(1); }

std::shared_ptr<attacks::sequence::ISequenceItem> WolfMage::GetSecondAttack() {
    return GetShootAttackWithOffset(0.7f);
}

void WolfMage::AddAttacks(AttacksHolder& attacksHolder) {
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.5f, GetSecondAttack());
}

}  // namespace enemy
