/*
 * Turns the shared bullet parts into a follower: MakeKey has BulletParts make the object on the
 * pickup layer, then Wear points the follower at its pictures.
 */
#include "content/FollowingBulletTemplates.h"

#include "content/Layers.h"
#include "engine/World.h"

namespace content {

using attacks::bullets::followingBullet::key::FollowingBullet;

// Hands over both renderers and transforms of the sprite and its shadow; the collider in the parts
// is not passed on.
void FollowingBulletTemplates::Wear(FollowingBullet& bullet, const BulletParts& parts) {
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.shadowSpriteRenderer = parts.shadowRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
}

FollowingBullet& FollowingBulletTemplates::MakeKey(engine::World& world, const char* name, const char* sprite,
                                                   FollowingBullet::Direction direction) {
    auto [key, parts] = BulletParts::Make<FollowingBullet>(world, name, Layers::Pickup, sprite);
    Wear(key, parts);
    key.direction = direction;
    key.appearDurationInSec = 0.5f;
    return key;
}

}  // namespace content
