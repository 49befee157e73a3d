#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"

namespace attacks::bullets::followingBullet::key::state {

// Turns the bullet about the arena centre towards the player (or away from it)
// every frame, keeping its distance from the centre: 90 degrees a second at the
// player's angle, nothing opposite it. It never ends its state; when the player
// is gone or the battle is decided (the player locked or out of hit points) it
// ends its bullet by force instead of following a fighter that no longer plays.
class FollowingPhysicsProcessor : public core::state::processors::core::adapters::PhysicsProcessorAdapter {
public:
    enum class Direction { FromPlayer = 0, ToPlayer = 1 };

    FollowingPhysicsProcessor(Direction direction, engine::Ref<core::Bullet> bullet,
                              engine::Ref<engine::SceneObject> player);

    void Update() override;

    // Degrees a second at the player's angle, and opposite it.
    float maxSpeed = 90;
    float minSpeed = 0;

private:
    bool IsTargetLost() const;

    Direction _direction;
    engine::Ref<core::Bullet> _bullet;
    engine::Ref<engine::SceneObject> _player;
};

}  // namespace attacks::bullets::followingBullet::key::state
