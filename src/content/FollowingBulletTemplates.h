#pragma once

namespace engine {
class World;
}

namespace content {

// The bullets that follow the player round the arena, as templates of the world,
// each registered under its name and tagged with it (see BulletTemplates).
class FollowingBulletTemplates {
public:
    static constexpr const char* IceKey = "IceKey";      // the frozen mage's key: runs from the player
    static constexpr const char* WitchKey = "WitchKey";      // the witch's key: comes to the player
    static constexpr const char* StormCloud = "StormCloud";  // keeps away, strikes a player who runs into it

    static void Create(engine::World& world);
};

}  // namespace content
