#pragma once

namespace engine {

class World;

// Trigger contacts between colliders (filled in by the physics work).
class Physics {
public:
    explicit Physics(World& world) : _world(world) {}
    void Step() {}

private:
    World& _world;
};

}  // namespace engine
