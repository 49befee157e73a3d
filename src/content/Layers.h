#pragma once

namespace engine {
class World;
}

namespace content {

// The physics layers of a battle and which of them touch.
class Layers {
public:
    static constexpr int Player = 8;
    static constexpr int PlayerBullet = 9;
    static constexpr int Enemy = 10;
    static constexpr int EnemyBullet = 11;
    // Rocks and walls standing on cells: they stop the player's shots and nothing else.
    static constexpr int Wall = 12;
    // What the player catches by touching it (a key): it touches the player and never hurts.
    static constexpr int Pickup = 13;
    // A boss bullet that the player's shots can hit as well (a bomb to burst in the air).
    static constexpr int ShootableBullet = 14;

    // The boss's bullets touch the player and the player's bullets touch the boss
    // and the walls; nothing else of these layers touches anything.
    static void SetUpBattleCollisions(engine::World& world);
};

}  // namespace content
