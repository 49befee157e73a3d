/*
 * Builds two looping attack programs from a single shot and a three-spike volley, and registers
 * them under the health shares 1 and 0.4.
 */
#include "game/enemy/CatMage.h"

#include "game/attacks/sequence/Script.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::PatternMaker;
using basis::AttacksHolder;

std::shared_ptr<attacks::sequence::ISequenceItem> CatMage::GetFirstAttack() {
    // The waits add up to 3.5 seconds a lap, against 0.7 in the second phase.
    return Repeat({Wait(1), GetSimpleAttack(), Wait(1), GetSimpleAttack(), Wait(1.5f), GetSpikeAttack()});
}

std::shared_ptr<attacks::sequence::ISequenceItem> CatMage::GetSecondAttack() {
    return Repeat({Wait(0.7f), GetSpikeAttack()});
}

std::shared_ptr<attacks::sequence::ISequenceItem> CatMage::GetSimpleAttack() { return ShotAtPlayer(simpleBullet); }

std::shared_ptr<attacks::sequence::ISequenceItem> CatMage::GetSpikeAttack() {
    // One cell clockwise of the player, its cell, one cell counter-clockwise: all three at once.
    return ShotsAt(spikeBullet, [] { return PatternMaker::MakeSequencePattern(1, 3, false); }, 1, 0);
}

// The first number is a share of health: 0.4 brings in the second program below 40 %.
void CatMage::AddAttacks(AttacksHolder& attacksHolder) {
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.4f, GetSecondAttack());
}

}  // namespace enemy
