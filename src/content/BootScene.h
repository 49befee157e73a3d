#pragma once

namespace engine {
class World;
}

namespace content {

// The first scene until the menus exist: makes the run's level list, hands it the
// chapters as the level board would, and goes straight into the battle of the
// current level.
class BootScene {
public:
    static constexpr const char* Name = "Boot";

    static void Build(engine::World& world);
};

}  // namespace content
