/*
 * Starts from a clean slate for the battle layers, then opens just the pairs that may touch, so
 * any pair not named below stays off.
 */
#include "content/Layers.h"

#include "engine/LayerMask.h"
#include "engine/World.h"

namespace content {

void Layers::SetUpBattleCollisions(engine::World& world) {
    engine::Physics& physics = world.GetPhysics();
    // This must run before the pairs are enabled, or it would switch them off again.
    for (int battleLayer : {Player, PlayerBullet, Enemy, EnemyBullet, Wall, Pickup, ShootableBullet})
        for (int other = 0; other < engine::LayerMask::LayerCount; ++other)
            physics.SetLayersCollide(battleLayer, other, false);
    physics.SetLayersCollide(Player, EnemyBullet, true);
    physics.SetLayersCollide(PlayerBullet, Enemy, true);
    physics.SetLayersCollide(PlayerBullet, Wall, true);
    physics.SetLayersCollide(Player, Pickup, true);
    physics.SetLayersCollide(Player, ShootableBullet, true);
    physics.SetLayersCollide(PlayerBullet, ShootableBullet, true);
}

}  // namespace content
