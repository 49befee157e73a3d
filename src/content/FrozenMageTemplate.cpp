#include "content/FrozenMageTemplate.h"

#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/FollowingBulletTemplates.h"
#include "content/Layers.h"
#include "engine/World.h"
#include "game/enemy/FrozenMage.h"

namespace content {

namespace {

namespace fromTo = attacks::bullets::fromToBullet;
using attacks::bullets::staticBullet::frozenWall::StaticBullet;

template <class Kind>
Kind& Existing(engine::World& world, const char* name) {
    return *world.Templates().Get(name).GetComponent<Kind>();
}

fromTo::PlainFromToBullet& MakeShard(engine::World& world, const char* name, int layer, const char* sprite) {
    auto [shard, parts] = BulletParts::Make<fromTo::PlainFromToBullet>(world, name, layer, sprite);
    shard.rotateByDirection = true;
    shard.bulletSpriteRenderer = parts.spriteRenderer;
    shard.shadowSpriteRenderer = parts.shadowRenderer;
    shard.spriteTransform = parts.sprite;
    shard.collider2d = parts.collider;
    return shard;
}

// An ice block rises out of the inner ring in a third of a second and stops the
// player's shots; when the key is caught it melts away in half a second.
StaticBullet& MakeIceBlock(engine::World& world) {
    auto [block, parts] = BulletParts::Make<StaticBullet>(world, FrozenMageTemplate::IceBlock, Layers::Wall,
                                                          "bullet_ice_block");
    parts.sprite.GetTransform().SetLocalPosition({0, 0, 0});  // it stands on the floor
    parts.collider.radius = 0.4f;
    block.appearDurationInSec = 0.3f;
    block.deathDurationInSec = 0.5f;
    block.layer = common::FieldLayer::Near;
    block.collider2d = parts.collider;
    block.bulletSpriteRenderer = parts.spriteRenderer;
    block.shadowSpriteRenderer = parts.shadowRenderer;
    block.spriteTransform = parts.sprite;
    block.shadowTransform = parts.shadow;
    return block;
}

// An icicle drops a little faster than the rock mage's stone spikes: it shows four
// units up for 0.35 s and falls in 0.5 s, its landing ring marked all the while; it
// hurts over the last half of its fall. Much quicker (0.75 s in all) and a player
// who notices late has no time left to step away.
attacks::bullets::fallingBullet::spikes::FallingBullet& MakeIcicle(engine::World& world) {
    auto& icicle = CellBulletTemplates::MakeFalling<attacks::bullets::fallingBullet::spikes::FallingBullet>(
        world, FrozenMageTemplate::Icicle, "bullet_icicle", 4, 2);
    icicle.appearDurationInSec = 0.35f;
    icicle.fallingDurationInSec = 0.5f;
    icicle.waitingBeforeDestroyDurationInSec = 0.3f;
    // Its landing ring is icy, not orange.
    icicle.warningCircleColor = {0.6f, 0.9f, 1, 0.9f};
    icicle.warningDuration = icicle.appearDurationInSec + icicle.fallingDurationInSec;
    return icicle;
}

}  // namespace

void FrozenMageTemplate::Equip(engine::World& world, enemy::FrozenMage& mage) {
    // Ice is quicker than the wolf's orbs: a shard crosses the arena in 0.8 s (the ring in 0.57 s at its 1.4 speed).
    mage.simpleBullet = MakeShard(world, IceShard, Layers::EnemyBullet, "bullet_ice_shard");
    mage.simpleBullet->duration = 0.8f;
    // The decoy flies into the ring's gap: a snowflake that melts on the player, harmless
    // (it only touches the player), so the gap is the safe cell it looks like.
    mage.fakeBullet = MakeShard(world, Snowflake, Layers::Pickup, "bullet_snowflake");
    mage.fakeBullet->rotateByDirection = false;
    mage.rotatingFallingBullet = Existing<attacks::bullets::rotatingBullet::spikes::RotatingFallingBullet>(
        world, CellBulletTemplates::RotatingSpike);
    mage.fallingBullet = MakeIcicle(world);
    mage.key = Existing<attacks::bullets::followingBullet::key::FollowingBullet>(world, FollowingBulletTemplates::IceKey);
    mage.blockBullet = MakeIceBlock(world);
}

}  // namespace content
