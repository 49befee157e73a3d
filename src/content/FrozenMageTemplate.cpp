#include "content/FrozenMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/FollowingBulletTemplates.h"
#include "content/Layers.h"
#include "engine/World.h"
#include "game/attacks/bullets/fallingBullet/spikes/FallingBullet.h"
#include "game/attacks/bullets/rotatingBullet/spikes/RotatingFallingBullet.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/enemy/FrozenMage.h"

namespace content {

namespace {

using attacks::bullets::staticBullet::frozenWall::StaticBullet;
using attacks::bullets::rotatingBullet::spikes::RotatingFallingBullet;
using Direction = attacks::bullets::followingBullet::key::FollowingBullet::Direction;

// The frozen mage closes the second chapter: rings with one gap to find, spikes
// that spread from the player's cell and, below 30 %, a chase for the key that
// melts its wall while spikes fall; the chases make it about 100 s.
constexpr int FrozenMaxHealth = 250;

// A spike that slides a few cells round the ring while it drops, with its landing cell marked.
RotatingFallingBullet& MakeRotatingSpike(engine::World& world) {
    auto [spike, parts] = BulletParts::Make<RotatingFallingBullet>(world, FrozenMageTemplate::RotatingSpike,
                                                                   Layers::EnemyBullet, "bullet_falling_spike");
    CellBulletTemplates::HangAbove(parts, 3);
    spike.collider2d = parts.collider;
    spike.sprite = parts.spriteRenderer;
    spike.shadow = parts.shadowRenderer;
    spike.spriteTransform = parts.sprite;
    spike.shadowTransform = parts.shadow;
    spike.minShadowScale = 0.3f;
    spike.heightToAttack = 1;
    spike.durationInSec = 1;
    spike.waitingDurationInSec = 0.3f;
    spike.deathDurationInSec = 0.3f;
    spike.warningCircle = BulletTemplates::TheWarningCircle(world);
    spike.warningCircleColor = CellBulletTemplates::LandingWarning;
    spike.warningDuration = spike.durationInSec;
    return spike;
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

void FrozenMageTemplate::Create(engine::World& world) {
    Equip(world,
          BossParts::Make<enemy::FrozenMage>(world, Name, "frozen_mage", "frozen_mage_preview", FrozenMaxHealth));
}

void FrozenMageTemplate::Equip(engine::World& world, enemy::FrozenMage& mage) {
    // Ice is quicker than the wolf's orbs: a shard crosses the arena in 0.8 s (the ring in 0.57 s at its 1.4 speed).
    mage.simpleBullet = BulletTemplates::MakePlain(world, IceShard, Layers::EnemyBullet, "bullet_ice_shard");
    mage.simpleBullet->duration = 0.8f;
    // The decoy flies into the ring's gap: a snowflake that melts on the player, harmless
    // (it only touches the player), so the gap is the safe cell it looks like.
    mage.fakeBullet = BulletTemplates::MakePlain(world, Snowflake, Layers::Pickup, "bullet_snowflake");
    mage.fakeBullet->rotateByDirection = false;
    mage.rotatingFallingBullet = MakeRotatingSpike(world);
    mage.fallingBullet = MakeIcicle(world);
    // The key flees the player: fastest when the player is at its heels, stalling on the
    // far side, so catching it is a chase.
    mage.key = FollowingBulletTemplates::MakeKey(world, IceKey, "bullet_ice_key", Direction::FromPlayer);
    mage.blockBullet = MakeIceBlock(world);
}

}  // namespace content
