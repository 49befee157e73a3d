#include "content/FollowingBulletTemplates.h"

#include "content/BulletParts.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "engine/World.h"
#include "game/attacks/bullets/followingBullet/cloud/FollowingCloudBullet.h"
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"

namespace content {

namespace {

using attacks::bullets::followingBullet::cloud::FollowingCloudBullet;
using attacks::bullets::followingBullet::key::FollowingBullet;

void Wear(FollowingBullet& bullet, const BulletParts& parts) {
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.shadowSpriteRenderer = parts.shadowRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
}

// A key flees the player: fastest when the player is at its heels, stalling on the
// far side. It hovers at a shot's height and appears in half a second, so it is
// seen landing before it moves.
void MakeKey(engine::World& world, const char* name, const char* sprite) {
    auto [key, parts] = BulletParts::Make<FollowingBullet>(world, name, Layers::Pickup, sprite);
    Wear(key, parts);
    key.direction = FollowingBullet::Direction::FromPlayer;
    key.appearDurationInSec = 0.5f;
}

// The storm cloud creeps after the player from the far side and speeds up as it
// closes in; on the player it flashes for a second before it is gone.
void MakeStormCloud(engine::World& world) {
    auto [cloud, parts] =
        BulletParts::Make<FollowingCloudBullet>(world, FollowingBulletTemplates::StormCloud, Layers::EnemyBullet,
                                                "bullet_storm_cloud");
    Wear(cloud, parts);
    cloud.collider2d = parts.collider;
    cloud.direction = FollowingCloudBullet::Direction::ToPlayer;
    cloud.appearDurationInSec = 0.6f;
    cloud.deathDurationInSec = 1;
    // The cloud floats higher than a shot; its lightning hangs under it, drawn just in front.
    parts.sprite.GetTransform().SetLocalPosition({0, 0.9f, 0});
    auto& flash = parts.sprite.CreateChild("lightning");
    flash.GetTransform().SetLocalPosition({0, -0.1f, 0});
    cloud.flashSpriteRenderer = SortedSprite::Add(*parts.sprite.Parent(), flash, "bullet_lightning", 2);
}

}  // namespace

void FollowingBulletTemplates::Create(engine::World& world) {
    MakeKey(world, IceKey, "bullet_ice_key");
    MakeKey(world, WitchKey, "bullet_witch_key");
    MakeStormCloud(world);
}

}  // namespace content
