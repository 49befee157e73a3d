#pragma once

#include <memory>
#include <vector>

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/followingBullet/cloud/FollowingCloudBullet.h"
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"
#include "game/attacks/bullets/fromToBullet/CurvedFromToBullet.h"
#include "game/attacks/bullets/staticBullet/bomb/BombBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/data/PositionData.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"
#include "game/enemy/common/RandomAttacks.h"

namespace enemy {

// The witch mage throws bottles on curved paths that turn into something where
// they land.
// - From full health: a bottle at the player's cell, or one that lands on it or the
//   cell beside it and splits into two pieces that hop a cell on either side.
// - Below 60 %: behind a shield that makes her immune, she throws a storm cloud and a
//   key to the cell opposite the player and a bottle at the player every second. The
//   cloud keeps away and strikes only a player who runs into it; the key comes to the
//   player, and catching it drops the shield for about two seconds. Touching either
//   ends the barrage, and the next one begins.
// - Below 50 %: three bombs, at or beside the player's cell and four cells to either
//   side, each leaving flames on its cell and both neighbours; a second later,
//   splitting bottles on the cells between them.
// Her program ticks every frame.
class WitchMage : public engine::Cloneable<WitchMage, basis::PhasedEnemyBase> {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;
    using Curved = attacks::bullets::fromToBullet::CurvedFromToBullet;

    engine::Ref<engine::SceneObject> shield;  // shown exactly while she is immune
    engine::Ref<Curved> simpleBottle;
    engine::Ref<Curved> fragBottle;
    engine::Ref<Curved> partBullet;
    engine::Ref<Curved> cloudBottle;
    engine::Ref<attacks::bullets::followingBullet::cloud::FollowingCloudBullet> cloudBullet;
    engine::Ref<Curved> keyBottle;
    engine::Ref<attacks::bullets::followingBullet::key::FollowingBullet> keyBullet;
    engine::Ref<Curved> bombBottle;
    engine::Ref<attacks::bullets::staticBullet::bomb::BombBullet> bombBullet;
    engine::Ref<attacks::bullets::staticBullet::fire::FireBullet> placedFlameBullet;

    Item GetFirstAttack();
    Item GetSecondAttack();
    Item GetThirdAttack();

    Item GetSimpleAttack();
    // A bottle onto the player's cell or the one counter-clockwise of it, splitting towards both neighbours of its cell.
    Item GetAttackWithParts();
    Item GetAttackWithParts(const data::PositionData& positionData);

    void MakeBombAttack(const data::PositionData& playerPos);
    void ShowShield(bool show);
    void SpawnParts(const data::PositionData& fromPos, const std::vector<data::PositionData>& toPos);
    void MakeCloudBullet(const data::PositionData& positionData);
    void MakeKeyBullet(const data::PositionData& positionData);

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void Update() override { TickCurrAttack(); }

private:
    Item BombVolley();

    bool _needToRestartSecondAttack = false;  // ends the second phase's barrage
    bool _isKeyCough = false;                 // the key was caught in this lap
    engine::Fresh<common::RandomAttacks> _firstRandomAttacks;
};

}  // namespace enemy
