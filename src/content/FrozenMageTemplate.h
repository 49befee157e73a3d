#pragma once

namespace engine {
class World;
}
namespace enemy {
class FrozenMage;
}

namespace content {

// The frozen mage: its template, hit points and its own bullets (ice shards, the
// snowflake decoy, the spinning spikes, icicles, the ice blocks of its wall and
// the ice key that melts them).
class FrozenMageTemplate {
public:
    static constexpr const char* Name = "FrozenMage";
    static constexpr const char* IceShard = "IceShard";
    static constexpr const char* Snowflake = "SnowflakeDecoy";
    static constexpr const char* RotatingSpike = "RotatingSpike";
    static constexpr const char* Icicle = "Icicle";
    static constexpr const char* IceKey = "IceKey";  // runs from the player
    static constexpr const char* IceBlock = "IceBlock";

    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a mage made elsewhere (the template, or a test's) with its bullets, making them.
    static void Equip(engine::World& world, enemy::FrozenMage& mage);
};

}  // namespace content
