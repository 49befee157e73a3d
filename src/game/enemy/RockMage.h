#pragma once

#include <memory>
#include <optional>

#include "engine/Fresh.h"
#include "engine/RandomGenerator.h"
#include "engine/Ref.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/data/PositionData.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"

namespace enemy {

// The rock mage builds with the arena's cells.
// - From full health: sweeps of nine fast shots over the player's cell, back and forth.
// - Below 70 %: rocks three cells to either side pen the player in while a sweep
//   crosses the pen from each side in turn; each sweep spares one cell to stand on.
// - Below 15 %: a wall of rocks on the whole inner ring stops the player's shots;
//   three gaps open at a time, four cells apart, one in line with the player or the
//   cell beside it, and three volleys fly through them before the gaps close again.
// Its program ticks every frame; when it goes, every rock goes with it at once.
class RockMage : public engine::Cloneable<RockMage, basis::PhasedEnemyBase> {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;
    using Plain = attacks::bullets::fromToBullet::PlainFromToBullet;

    engine::Ref<Plain> simpleBullet;
    // A rock of the outer ring that bars the player's way; its ring is Far.
    engine::Ref<attacks::bullets::staticBullet::frozenWall::StaticBullet> blockingPathBullet;
    // A rock of the inner-ring wall; its ring is Near.
    engine::Ref<attacks::bullets::staticBullet::frozenWall::StaticBullet> blockingBullet;

    Item GetFirstAttack();
    Item GetSecondAttack();
    Item GetThirdAttack();
    // Rocks `blockOffset` cells to either side of the player, then a sweep of the pen
    // from each side, the first side drawn at random.
    Item GetAttackWithBlock(int blockOffset, float everyShootOffsetInSec, float attacksWaitTime);
    Item GetShootSequenceAttack(const data::PositionData& fromPos, int stepsCount, float everyShootOffsetInSec,
                                bool isClockwise);
    // The inner wall, then gaps around the player with volleys through them, for ever.
    Item GetBlockAttack();

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void Update() override { TickCurrAttack(); }
    void OnDestroyed() override;

private:
    // Three gaps in the wall in line with the player and four cells to either side,
    // three volleys through them, and the wall closed again.
    Item GapAttack();

    // Draws the first phase's starting direction.
    engine::Fresh<std::optional<engine::RandomGenerator>> _random;
};

}  // namespace enemy
