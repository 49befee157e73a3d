#pragma once

namespace engine {
class World;
}
namespace enemy {
class RockMage;
}

namespace content {

// The rock mage: its template, hit points and its two rocks; it also shoots the plain shot.
class RockMageTemplate {
public:
    static constexpr const char* Name = "RockMage";
    static constexpr const char* Boulder = "RockBoulder";  // a rock on an outer cell: bars the player's way
    static constexpr const char* Wall = "RockWall";        // a rock of the inner ring: stops the player's shots
    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a mage made elsewhere (the template, or a test's) with its bullets, making its rocks.
    static void Equip(engine::World& world, enemy::RockMage& mage);
};

}  // namespace content
