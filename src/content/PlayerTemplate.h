#pragma once

#include "engine/Vector.h"

namespace engine {
class World;
}

namespace content {

// The hero as a template: a logical object on the outer ring (hit points,
// stepping, shooting, its collider on the player's layer) with a drawn child that
// shows it on the squashed arena, its shadow and its front or back picture.
class PlayerTemplate {
public:
    static constexpr const char* Name = "Player";
    static constexpr const char* Tag = "Player";
    // Straight below the centre on the outer ring; the arena measures its rings from here.
    static constexpr engine::Vec3 StartPosition{0, -4, 0};

    static void Create(engine::World& world);
};

}  // namespace content
