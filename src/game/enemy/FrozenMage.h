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

// The frozen mage picks its attacks at random: single shots, a ring of eleven
// with one gap that a decoy flies into, pairs of spinning spikes spreading from
// the player's cell. Below 30 % it walls itself in with ice on the inner ring and
// drops a key on the far side; catching the key melts the wall, and the next lap
// builds a new one. Falling spikes come while the wall stands. Ticks every frame.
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
