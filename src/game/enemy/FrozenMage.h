#pragma once

#include <functional>
#include <memory>

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/attacks/bullets/fallingBullet/spikes/FallingBullet.h"
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/rotatingBullet/spikes/RotatingFallingBullet.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"
#include "game/enemy/common/RandomAttacks.h"

namespace enemy {

// The frozen mage picks its attacks at random, one a second.
// - From full health: mostly rings of eleven ice shards with one gap, the player's
//   cell or one or two cells beside it, into which a harmless snowflake flies; now
//   and then a single shard.
// - Below 80 %: mostly single shards; now and then pairs of spinning spikes that
//   spread out from the player's cell, and an icicle on the cell it stands on.
// - Below 30 %: it walls itself in with ice on the inner ring and drops a key on the
//   far side that runs from the player; icicles fall on the player's cell and four
//   or five cells away until the key is caught, which melts the wall, and the next
//   lap builds a new one.
// Its program ticks every frame; when it goes, its wall goes with it at once.
class FrozenMage : public engine::Cloneable<FrozenMage, basis::PhasedEnemyBase> {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;

    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> simpleBullet;
    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> fakeBullet;
    engine::Ref<attacks::bullets::rotatingBullet::spikes::RotatingFallingBullet> rotatingFallingBullet;
    engine::Ref<attacks::bullets::fallingBullet::spikes::FallingBullet> fallingBullet;
    engine::Ref<attacks::bullets::followingBullet::key::FollowingBullet> key;
    engine::Ref<attacks::bullets::staticBullet::frozenWall::StaticBullet> blockBullet;  // on the inner ring

    Item GetFirstAttack();
    Item GetSecondAttack();
    Item GetThirdAttack();

    Item GetSimpleAttack();
    // Eleven shots at once leaving one cell free, at most two steps from the player; the decoy flies into the gap.
    Item GetCircleAttack();
    // Three pairs of spinning spikes from the player's cell, one, two and three cells out on both sides, then a spike on the player.
    Item GetRotatingAttack();
    Item MakePlacedRotatingAttack(int offset);
    // A spike on the player's cell and one four or five cells away on a random side.
    Item GetTwoRandomFallingSpikesAttack();
    // Twelve ice blocks round the inner ring, then the key opposite the player.
    Item GetBuildWallWithKeyAttack();
    // `onDestroyCallback` runs only when the key is caught.
    Item GetWallKeyAttack(std::function<void()> onDestroyCallback);

    bool IsKeyCaught() const { return _isKeyCaught; }

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void Update() override { TickCurrAttack(); }
    void OnDestroyed() override;

private:
    // Whether the next lap of the last phase builds a wall with a key.
    bool _isKeyCaught = true;
    engine::Fresh<common::RandomAttacks> _firstRandomAttacks;
    engine::Fresh<common::RandomAttacks> _secondRandomAttacks;
};

}  // namespace enemy
