#pragma once

namespace engine {
class World;
}
namespace enemy {
class FrozenMage;
}

namespace content {

// The frozen mage's own bullets (ice shards, the snowflake decoy, the ice blocks
// of its wall) as templates, and the mage armed with them and with the shared
// falling spikes and the ice key.
class FrozenMageTemplate {
public:
    static constexpr const char* IceShard = "IceShard";
    static constexpr const char* Snowflake = "SnowflakeDecoy";
    static constexpr const char* IceBlock = "IceBlock";

    // Needs the cell, falling and following bullet templates.
    static void Equip(engine::World& world, enemy::FrozenMage& mage);
};

}  // namespace content
