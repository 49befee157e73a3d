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

// The ice key flees the player: fastest when the player is at its heels, stalling on
// the far side, so catching it is a chase. The witch's key comes to the player
// instead, slowly from the far side and faster as it nears: the player walks to
// meet it between her bottles. A key hovers at a shot's height and appears in half
// a second, so it is seen landing before it moves.
void MakeKey(engine::World& world, const char* name, const char* sprite, FollowingBullet::Direction direction) {
    auto [key, parts] = BulletParts::Make<FollowingBullet>(world, name, Layers::Pickup, sprite);
    Wear(key, parts);
    key.direction = direction;
    key.appearDurationInSec = 0.5f;
}

// The storm cloud keeps away from the player, drifting to the far side of the
// arena as the player comes round: it strikes only a player who runs into it, and
// then clings to it flashing for a second.
void MakeStormCloud(engine::World& world) {
    auto [cloud, parts] =
        BulletParts::Make<FollowingCloudBullet>(world, FollowingBulletTemplates::StormCloud, Layers::EnemyBullet,
                                                "bullet_storm_cloud");
    Wear(cloud, parts);
    cloud.collider2d = parts.collider;
    cloud.direction = FollowingCloudBullet::Direction::FromPlayer;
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
    MakeKey(world, IceKey, "bullet_ice_key", FollowingBullet::Direction::FromPlayer);
    MakeKey(world, WitchKey, "bullet_witch_key", FollowingBullet::Direction::ToPlayer);
    MakeStormCloud(world);
}

}  // namespace content
