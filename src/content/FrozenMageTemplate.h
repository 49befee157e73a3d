#pragma once

namespace engine {
class World;
}
namespace enemy {
class FrozenMage;
}

namespace content {

// The frozen mage's own bullets (ice shards, the snowflake decoy, the ice blocks
// of its wall, icicles) as templates, and the mage armed with them, the shared
// spinning spikes and the ice key.
class FrozenMageTemplate {
public:
    static constexpr const char* IceShard = "IceShard";
    static constexpr const char* Snowflake = "SnowflakeDecoy";
    static constexpr const char* IceBlock = "IceBlock";
    static constexpr const char* Icicle = "Icicle";

    // Needs the cell, falling and following bullet templates.
    static void Equip(engine::World& world, enemy::FrozenMage& mage);
};

}  // namespace content
