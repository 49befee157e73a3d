#pragma once

#include "content/BulletParts.h"
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"

namespace engine {
class World;
}

namespace content {

// The makers of the bullets that follow the player round the arena. Each is one
// boss's own and lives in its file; a template made here is registered under its
// name and tagged with it (see BulletTemplates).
class FollowingBulletTemplates {
public:
    // A key the player catches: it hovers at a shot's height and appears in half a
    // second, so it is seen landing before it moves; `direction` says whether it
    // runs from the player or comes to it.
    static attacks::bullets::followingBullet::key::FollowingBullet& MakeKey(
        engine::World& world, const char* name, const char* sprite,
        attacks::bullets::followingBullet::key::FollowingBullet::Direction direction);

    // Points a follower at the pictures it moves and fades.
    static void Wear(attacks::bullets::followingBullet::key::FollowingBullet& bullet, const BulletParts& parts);
};

}  // namespace content
